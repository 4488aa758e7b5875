/*
 * Turns a floor depth into a range layer and an order inside it. Both run backwards from the
 * depth, so a smaller position gives a higher layer index and, within one band, a higher order.
 */
#include "scene/rendering/SortedRendererCalculator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scene/rendering/SortedRendererStaticValues.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

namespace {
using Values = SortedRendererStaticValues;

// floor(x) clamped to [0, high]; anything not finite counts as 0.
int ClampedFloor(float x, int high) {
    float floored = std::floor(x);
    // Tested before the conversion, because turning NaN or infinity into an int is undefined.
    if (!std::isfinite(floored)) return 0;
    return static_cast<int>(std::clamp(floored, 0.0f, static_cast<float>(high)));
}
} // namespace

int SortedRendererCalculator::GetSortingLayerValue(float position) {
    float bands = static_cast<float>(Values::SortingLayerRangeCount + 1);
    // Depth 0.5 gives 0.5 * 5 = 2.5, so index 2 and "Range_02". Depth 0 gives 5, which is clamped
    // to 4.
    int index = ClampedFloor((1.0f - position) * bands, Values::SortingLayerRangeCount);
    std::string name = std::string(Values::SortingLayerRangePrefix) + "0" + std::to_string(index);
    return SortingAlgo::NameToValue(name);
}

int SortedRendererCalculator::GetSortingOrder(float position) {
    // Depth 0.5 lies halfway into its band: 0.5 * 457 = 228.5, level 228, order 15960. The highest
    // order is 457 * 70 = 31990, just under SortingOrderMax.
    float inBand = std::fmod(position, SortingLayerRangeDimension) / SortingLayerRangeDimension;
    int level = ClampedFloor((1.0f - inBand) * static_cast<float>(Values::SortingOrderLevelCount),
                             Values::SortingOrderLevelCount);
    return level * Values::SortingOrderDistancePerLevel;
}

SortedRendererCoordinates
SortedRendererCalculator::GetSortingCoordinatesInLocation(engine::Vector2 normalizedPosition) {
    return {GetSortingLayerValue(normalizedPosition.y), GetSortingOrder(normalizedPosition.y)};
}

} // namespace QV::Brel::Core
