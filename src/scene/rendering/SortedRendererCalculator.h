#pragma once

#include "engine/math/Vector.h"

namespace QV::Brel::Core {

/// Where on a range sorting layer an object stands, from its depth on the floor.
struct SortedRendererCoordinates {
    int SortingLayerValue = 0;
    int SortingOrder = 0;
};

/// Turns a floor position (0 at the floor's near edge, 1 at its far edge, not clamped) into one of the five range
/// layers and an order in it; nearer draws in front.
class SortedRendererCalculator {
public:
    // The depth of one range layer in floor units.
    static constexpr float SortingLayerRangeDimension = 0.2f;

    static int GetSortingLayerValue(float position);
    static int GetSortingOrder(float position);
    // Only the height is read.
    static SortedRendererCoordinates GetSortingCoordinatesInLocation(engine::Vector2 normalizedPosition);
};

} // namespace QV::Brel::Core
