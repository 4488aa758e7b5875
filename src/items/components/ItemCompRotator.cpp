/*
 * Tweens the target's local rotation to an absolute angle, so calling Rotate twice ends at
 * rotateAngle, not at twice that.
 */
#include "items/components/ItemCompRotator.h"

#include "engine/tween/Tween.h"

namespace QV::Brel::Core {

void ItemCompRotator::Describe(engine::Type<ItemCompRotator>& type) {
    type.Base<ItemComp>()
        .Field("target", &ItemCompRotator::target)
        .Field("rotateAngle", &ItemCompRotator::rotateAngle)
        .Field("rotateDuration", &ItemCompRotator::rotateDuration)
        .Method("Rotate", &ItemCompRotator::Rotate)
        .Method("ResetDefault", &ItemCompRotator::ResetDefault);
}

void ItemCompRotator::Rotate() {
    RotateTo(rotateAngle);
}

// Goes to angle zero, whatever rotation the target had at first.
void ItemCompRotator::ResetDefault() {
    RotateTo(0.0f);
}

void ItemCompRotator::RotateTo(float angle) {
    // Stops a turn still under way where it is, so that two tweens do not drive the same rotation.
    KillAllTweens(false);
    if (!target) return;
    AddTween(engine::Tween::RotateLocal(*target, {0.0f, 0.0f, angle}, rotateDuration));
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompRotator)
