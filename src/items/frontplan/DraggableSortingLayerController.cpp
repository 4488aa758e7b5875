/*
 * Translates a drag level into a render order on the front layer, whose value is read once in
 * Initialize and used from then on.
 */
#include "items/frontplan/DraggableSortingLayerController.h"

#include <algorithm>

#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

void DraggableSortingLayerController::Initialize() {
    _frontPlanLayerValue = SortingAlgo::FrontPlanLayerValue();
}

int DraggableSortingLayerController::GetNonOverlappingOrderLevel(int relativeOrderLevel) {
    // Widened: a huge level must clamp, not overflow.
    long long level = static_cast<long long>(relativeOrderLevel) * FrontPlanNonOverlappingLevelDistance;
    // Level 3 gives 6, a negative level gives 0, and from level 228 upwards the result stays at
    // 456, so such levels share one order.
    return static_cast<int>(std::clamp<long long>(level, 0, FrontPlanAvailableSortingOrderLevelCount));
}

void DraggableSortingLayerController::SetProperSortingAndLayer(ISortingProxy& sortingProxy,
                                                               int relativeOrderLevel) const {
    // Level 3 thus renders at 6 * 70 = 420.
    sortingProxy.SetSortingLayerValueAndOrder(_frontPlanLayerValue,
                                              GetNonOverlappingOrderLevel(relativeOrderLevel) * SortingOrderStep);
}

} // namespace QV::Brel::Core
