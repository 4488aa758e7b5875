/*
 * Builds the tween sequences that scale, place and move items. The scaling methods all end in
 * ScaleTransform, while placing and moving assemble their own sequences from several legs. Unless
 * fixed or given by the caller, durations grow with the square root of the distance. Callbacks
 * that take an item are wrapped so that they are skipped once it is gone, and each builder returns
 * its sequence to the caller.
 */
#include "items/tween/ItemTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

namespace {

// Calls back only while the item lives: a tween may outlast it by a frame.
std::function<void()> Guarded(ItemDraggable& item, ItemTweenerCallback callback) {
    // An empty callback must give an empty function, because the builders test the result before
    // hooking up completion; a wrapping lambda would always test as set.
    if (!callback) return {};
    return [ref = engine::Ref<ItemDraggable>(item), callback = std::move(callback)] {
        if (ItemDraggable* live = ref.Get()) callback(*live);
    };
}

// The sound is looked up on the item when the tween leg completes, not when the sequence is built,
// and is skipped if the item has gone.
std::function<void()> PlaySoundOf(ItemDraggable& item) {
    return [ref = engine::Ref<ItemDraggable>(item)] {
        if (ItemDraggable* live = ref.Get()) live->PlayPositionTweenSound();
    };
}

// Animates y alone. Each step reads the position afresh, so changes that something else makes to x
// or z during the tween are kept. Once the transform is gone, the getter answers 0 and the setter
// does nothing.
engine::TweenHandle LocalY(engine::Transform& transform, float end, float duration) {
    engine::Ref<engine::Transform> ref(transform);
    return engine::Tween::To<float>([ref] { return ref ? ref->LocalPosition().y : 0.0f; },
                                    [ref](float y) {
                                        if (!ref) return;
                                        engine::Vector3 position = ref->LocalPosition();
                                        position.y = y;
                                        ref->SetLocalPosition(position);
                                    },
                                    end, duration)
        .SetTarget(transform);
}

} // namespace

// The square root keeps large changes from dragging on: four times the difference takes only twice
// the time. A difference in z does not count, and equal scales give 0.
float ItemTweener::GetScaleTime(engine::Vector3 fromScale, engine::Vector3 toScale) {
    return std::sqrt(engine::Vector2::Distance({fromScale.x, fromScale.y}, {toScale.x, toScale.y}) / ScaleSpeed);
}

// Nine times the distance takes three times as long. Only x and y are measured, so a move purely
// in z gets a duration of 0.
float ItemTweener::GetMoveTime(engine::Vector3 fromPosition, engine::Vector3 toPosition) {
    return std::sqrt(engine::Vector2::Distance({fromPosition.x, fromPosition.y}, {toPosition.x, toPosition.y}) /
                     MoveSpeed);
}

float ItemTweener::GetBounceStrength(float fallTime) {
    return std::clamp(fallTime / BounceFactor, BounceFactor, 1.0f);
}

// Keeps a mirrored item mirrored: (-1.2, 1.2, 1.2) with magnitude 1 becomes (-1, 1, 1). The old
// sizes are discarded, and an axis at 0 counts as positive.
engine::Vector3 ItemTweener::SignedScale(engine::Vector3 current, float magnitude) {
    auto signed_ = [magnitude](float axis) { return axis < 0.0f ? -magnitude : magnitude; };
    return {signed_(current.x), signed_(current.y), signed_(current.z)};
}

engine::Sequence ItemTweener::ScaleTransform(engine::Transform& transform, engine::Vector3 targetScale,
                                             std::function<void()> callback) {
    engine::Vector3 current = transform.LocalScale();
    engine::Sequence sequence = engine::Tween::NewSequence();
    // Growth overshoots a little and settles, while other changes slow down without overshoot.
    sequence.Append(engine::Tween::Scale(transform, targetScale, GetScaleTime(current, targetScale))
                        .SetEase(current.x < targetScale.x ? engine::Ease::OutBack : engine::Ease::OutSine));
    if (callback) sequence.OnComplete(std::move(callback));
    return sequence;
}

engine::Sequence ItemTweener::ScaleDraggable(ItemDraggable& item, engine::Vector3 targetScale,
                                             ItemTweenerCallback callback) {
    return ScaleTransform(item.GetTransform(), targetScale, Guarded(item, std::move(callback)));
}

engine::Sequence ItemTweener::ScaleUpItemDraggable(ItemDraggable& item, ItemTweenerCallback callback) {
    return ScaleDraggable(item, SignedScale(item.GetTransform().LocalScale(), ScaleUpValue), std::move(callback));
}

// Returns the item to magnitude 1 on each axis, whatever scale it had before it was enlarged.
engine::Sequence ItemTweener::ScaleDownItemDraggable(ItemDraggable& item, ItemTweenerCallback callback) {
    return ScaleDraggable(item, SignedScale(item.GetTransform().LocalScale(), 1.0f), std::move(callback));
}

engine::Sequence ItemTweener::PlaceItemDraggable(ItemDraggable& item, ItemTweenerCallback callback) {
    engine::Transform& transform = item.GetTransform();
    // Read once before the hop, so that the second leg lands on the starting height. The sound
    // plays at the top, after 0.15 s, and the callback follows at the end, after 0.25 s.
    float y0 = transform.LocalPosition().y;
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Append(
        LocalY(transform, y0 + JumpDistance, 0.15f).SetEase(engine::Ease::OutCubic).OnComplete(PlaySoundOf(item)));
    sequence.Append(LocalY(transform, y0, 0.1f).SetEase(engine::Ease::OutBack));
    if (auto guarded = Guarded(item, std::move(callback))) sequence.OnComplete(std::move(guarded));
    return sequence;
}

engine::Sequence ItemTweener::MoveItemDraggable(ItemDraggable& item, engine::Vector2 targetLocalPosition,
                                                bool moveSmoothly, ItemTweenerCallback callback,
                                                std::optional<float> desiredTime, bool bounceIfNotSmooth) {
    engine::Transform& transform = item.GetTransform();
    // The item always ends at local z 0, whatever depth it started from.
    engine::Vector3 target(targetLocalPosition.x, targetLocalPosition.y, 0.0f);
    // A given time replaces the derived one even when it is 0, and it also sets the strength of
    // the bounce below.
    float duration = desiredTime ? *desiredTime : GetMoveTime(transform.LocalPosition(), target);
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Append(engine::Tween::MoveLocal(transform, target, duration)
                        .SetEase(moveSmoothly ? engine::Ease::InOutSine : engine::Ease::InCubic)
                        .OnComplete(PlaySoundOf(item)));
    if (!moveSmoothly && bounceIfNotSmooth) {
        // Strength scales both the height and the length of the bounce: 0.5 rises half of
        // BounceDistance in 0.15 s and falls back in 0.35 s, while 1 takes a full second in all.
        float strength = GetBounceStrength(duration);
        engine::Vector3 top = target + engine::Vector3(0.0f, strength * BounceDistance, 0.0f);
        sequence.Append(engine::Tween::MoveLocal(transform, top, strength * 0.3f).SetEase(engine::Ease::OutCubic));
        sequence.Append(engine::Tween::MoveLocal(transform, target, strength * 0.7f).SetEase(engine::Ease::OutBounce));
    }
    // Attached to the whole sequence, so the callback waits for the bounce, whereas the sound
    // already plays at the end of the first leg.
    if (auto guarded = Guarded(item, std::move(callback))) sequence.OnComplete(std::move(guarded));
    return sequence;
}

} // namespace QV::Brel::Core
