#pragma once

#include "engine/math/Vector.h"

namespace QV::Brel::Core {
class ActionArea;
}

namespace QV::Brel::Kivo::HouseDesigner {

/// Moves an item's drop point off the furniture that covers it, onto the nearest edge of that furniture below
/// which an attach area lies, so a cup let go over a sofa lands in front of it rather than behind.
class ItemDraggablePositionAdjustment {
public:
    // Grown onto the width and the height of the furniture box the point is moved off.
    static constexpr float AdditionalSizeOverlappingBounds = 0.1f;

    // The point to drop at instead of `targetPoint`, or `targetPoint` itself. Uses the shared collider buffer of
    // the scene's 2D queries, so it must not run inside another query's reading of it.
    static engine::Vector2 AdjustToAvoidFurnitureCollider(QV::Brel::Core::ActionArea& targetArea,
                                                          engine::Vector2 targetPoint);
};

} // namespace QV::Brel::Kivo::HouseDesigner
