/*
 * Starts and stops position tweens on a list of transforms, led by an on/off state held in _impl.
 * Initialize subscribes Shake to that state and records where the parts rest; after that, Toggle
 * and the raising ForceToggle calls reach Shake through the event, while ForceToggleNoEvent
 * changes the state without starting or stopping a shake. Shake, ShakeWithParameters and ShakeOnce
 * can also be called directly and leave the state alone. They share one tween cache, so a new
 * shake ends the one before it.
 */
#include "items/components/ItemCompShaking.h"

#include "engine/tween/Tween.h"

namespace QV::Brel::Core {

// ShakeOnce is overloaded, so the method of that name is bound to the one-argument wrapper, which
// shakes at plain strength.
void ItemCompShaking::Describe(engine::Type<ItemCompShaking>& type) {
    type.Base<ItemComp>()
        .Field("strength", &ItemCompShaking::strength)
        .Field("vibrato", &ItemCompShaking::vibrato)
        .Field("randomness", &ItemCompShaking::randomness)
        .Field("resetPosition", &ItemCompShaking::resetPosition)
        .Field("shakingTransforms", &ItemCompShaking::shakingTransforms)
        .Method("Shake", &ItemCompShaking::Shake)
        .Method("ShakeWithParameters", &ItemCompShaking::ShakeWithParameters)
        .Method("ShakeOnce", &ItemCompShaking::ShakeOnceForMethod)
        .Method("ResetPosition", &ItemCompShaking::ResetPosition)
        .Method("Toggle", &ItemCompShaking::Toggle)
        .Method("ForceToggle", &ItemCompShaking::ForceToggle)
        .Method("ForceToggleNoEvent", &ItemCompShaking::ForceToggleNoEvent)
        .Method("ForceToggleAndRaiseEvent", &ItemCompShaking::ForceToggleAndRaiseEvent);
}

void ItemCompShaking::Initialize() {
    // Removing first keeps a repeated Initialize from subscribing Shake twice.
    _impl.OnValueChanged().Remove(this, &ItemCompShaking::Shake);
    _impl.OnValueChanged().Add(this, &ItemCompShaking::Shake);
    // Only an absent list falls back to the item's own transform; a list that is present but empty
    // stays empty, and nothing shakes.
    if (!shakingTransforms) shakingTransforms.emplace(1, engine::Ref<engine::Transform>(GetTransform()));
    _cachedInitialPositions.clear();
    // A null entry still gets a placeholder, because ResetPosition pairs parts and positions by
    // index.
    for (const auto& transform : *shakingTransforms)
        _cachedInitialPositions.push_back(transform ? transform->LocalPosition() : engine::Vector3::Zero());
}

void ItemCompShaking::OnDestroy() {
    _impl.OnValueChanged().Remove(this, &ItemCompShaking::Shake);
}

void ItemCompShaking::Shake(bool isShaking) {
    KillAllTweens(false);
    if (isShaking) {
        if (!shakingTransforms) return;
        for (const auto& transform : *shakingTransforms)
            if (transform)
                AddTween(engine::Tween::ShakePosition(*transform, strength, ShakingDuration, vibrato, randomness, false)
                             .SetLoops(-1));
    } else if (resetPosition) {
        ResetPosition();
    }
}

void ItemCompShaking::ShakeWithParameters(float newStrength, int newVibrato, float newRandomness,
                                          bool newResetPosition) {
    strength = newStrength;
    vibrato = newVibrato;
    randomness = newRandomness;
    resetPosition = newResetPosition;
    // Bypasses the switch, so with the switch off ForceToggle(false) sees no change and does not
    // end this shake; Shake(false) or ForceToggleAndRaiseEvent(false) does.
    Shake(true);
}

// The amplifier scales this one shake and is not kept: strength 1 with amplifier 2 shakes at 2,
// and the next shake starts from 1 again.
void ItemCompShaking::ShakeOnce(float duration, float strengthAmplify) {
    KillAllTweens(false);
    if (!shakingTransforms) return;
    for (const auto& transform : *shakingTransforms)
        if (transform)
            AddTween(engine::Tween::ShakePosition(*transform, strength * strengthAmplify, duration, vibrato, randomness,
                                                  true)
                         .OnComplete([self = engine::Ref<ItemCompShaking>(*this)] {
                             // The tween may finish after the component is gone, so the callback
                             // holds a Ref and tests it instead of capturing this.
                             if (self) self->ResetPosition();
                         }));
}

void ItemCompShaking::ResetPosition() {
    if (!shakingTransforms) return;
    // The list is the template's, fixed since initialisation.
    for (size_t i = 0; i < shakingTransforms->size() && i < _cachedInitialPositions.size(); ++i)
        if (const auto& transform = (*shakingTransforms)[i]) transform->SetLocalPosition(_cachedInitialPositions[i]);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompShaking)
