#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/TweenCache.h"

namespace QVFramework::Common::UI::Animation {

/// Pops a button out with an overshoot to show it, and bounces it away to hide it.
class MyButtonAnimation : public engine::Component {
public:
    static void Describe(engine::Type<MyButtonAnimation>& type);

    static constexpr engine::Vector3 StartScale = {0.7f, 0.7f, 1.0f};
    static constexpr engine::Vector3 HideScale = {0.0f, 0.0f, 0.0f};
    // Seconds.
    float duration = 0.3f;

    void PopOutAndShow();
    // With `snap` the button vanishes at once.
    void BounceAndHide(bool snap);

private:
    void OnDestroy() override;
    void KillTweens();

    // The running scale tweens, killed together before a new animation starts.
    JX::Common::TweenCache _tweenCache;
};

} // namespace QVFramework::Common::UI::Animation
