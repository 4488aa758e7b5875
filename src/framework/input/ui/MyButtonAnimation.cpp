/*
 * Scales a button in and out with tweens held in one cache. Both animations, and OnDestroy, first
 * kill what the cache still holds, so an older tween does not go on writing the scale.
 */
#include "framework/input/ui/MyButtonAnimation.h"

#include "engine/core/Transform.h"

namespace QVFramework::Common::UI::Animation {

void MyButtonAnimation::Describe(engine::Type<MyButtonAnimation>& type) {
    type.Field("duration", &MyButtonAnimation::duration)
        .Method("PopOutAndShow", &MyButtonAnimation::PopOutAndShow)
        .Method("BounceAndHide", &MyButtonAnimation::BounceAndHide);
}

void MyButtonAnimation::KillTweens() {
    _tweenCache.KillAll(false);
}

void MyButtonAnimation::PopOutAndShow() {
    KillTweens();
    // Setting the scale first lets a repeated call replay the whole pop, from 0.7 to 1.
    GetTransform().SetLocalScale(StartScale);
    _tweenCache.Add(engine::Tween::Scale(GetTransform(), {1.0f, 1.0f, 1.0f}, duration).SetEase(engine::Ease::OutBack));
}

void MyButtonAnimation::BounceAndHide(bool snap) {
    // Needed for a snap too, or a running tween could overwrite the zero scale.
    KillTweens();
    if (snap) {
        GetTransform().SetLocalScale(HideScale);
        return;
    }
    _tweenCache.Add(engine::Tween::Scale(GetTransform(), HideScale, duration).SetEase(engine::Ease::InBack));
}

void MyButtonAnimation::OnDestroy() {
    KillTweens();
}

} // namespace QVFramework::Common::UI::Animation

ENGINE_REGISTER(QVFramework::Common::UI::Animation::MyButtonAnimation)
