#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace QV::Brel::Core {

class ItemDraggable;

// Runs with the item whose tween completed.
using ItemTweenerCallback = std::function<void(ItemDraggable&)>;

/// The motions that give items their feel: the swell when picked up, the settle when let go, the hop when put back
/// where they were and the move into a place. Every item and area motion is built here so the timings agree; each
/// recipe returns its sequence for the caller to keep and kill.
class ItemTweener {
public:
    static constexpr float MoveSpeed = 30.0f;
    static constexpr float ScaleSpeed = 7.0f;
    static constexpr float ScaleUpValue = 1.16f;
    // Local units.
    static constexpr float JumpDistance = 0.2f;
    // Seconds: the fall time of a full bounce, and the weakest bounce.
    static constexpr float BounceFactor = 0.35f;
    static constexpr float BounceDistance = 0.4f;

    // Over the x and y components only.
    static float GetScaleTime(engine::Vector3 fromScale, engine::Vector3 toScale);
    static float GetMoveTime(engine::Vector3 fromPosition, engine::Vector3 toPosition);
    static float GetBounceStrength(float fallTime);

    // Swells with a back-out ease, shrinks with a sine ease.
    static engine::Sequence ScaleTransform(engine::Transform& transform, engine::Vector3 targetScale,
                                           std::function<void()> callback = {});
    static engine::Sequence ScaleDraggable(ItemDraggable& item, engine::Vector3 targetScale,
                                           ItemTweenerCallback callback = {});
    // Both keep the sign of each axis, so a mirrored item stays mirrored.
    static engine::Sequence ScaleUpItemDraggable(ItemDraggable& item, ItemTweenerCallback callback = {});
    static engine::Sequence ScaleDownItemDraggable(ItemDraggable& item, ItemTweenerCallback callback = {});
    // A hop up and back for an item that is already where it belongs.
    static engine::Sequence PlaceItemDraggable(ItemDraggable& item, ItemTweenerCallback callback = {});
    // To a point in the parent's space, at z 0; a hard landing may bounce.
    static engine::Sequence MoveItemDraggable(ItemDraggable& item, engine::Vector2 targetLocalPosition,
                                              bool moveSmoothly, ItemTweenerCallback callback = {},
                                              std::optional<float> desiredTime = std::nullopt,
                                              bool bounceIfNotSmooth = false);

    // `magnitude` on each axis with the sign of `current`; zero counts as positive.
    static engine::Vector3 SignedScale(engine::Vector3 current, float magnitude);
};

} // namespace QV::Brel::Core
