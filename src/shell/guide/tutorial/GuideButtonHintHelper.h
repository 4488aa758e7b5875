#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "framework/helpers/CoolDown.h"
#include "shell/guide/tutorial/GuideMessage.h"

namespace JX::Shell {

/// Shakes its button until the player has finished the button's guide message; looks again every few seconds.
class GuideButtonHintHelper : public engine::Component {
public:
    static void Describe(engine::Type<GuideButtonHintHelper>& type);

    static constexpr const char* ShakingBool = "Shaking";
    static constexpr float CheckSeconds = 5.0f;

private:
    void OnMade() override;
    void OnUpdate() override;

    GuideMessage _targetGuide = GuideMessage::S01_Welcome;
    engine::Ref<engine::Animator> _animator;
    Common::CoolDown _coolDown{CheckSeconds};
};

} // namespace JX::Shell
