#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "farm/shop/ShopDialogLut.h"
#include "framework/helpers/CoolDown.h"
#include "shell/settings/SelectedLocalChangeChecker.h"

namespace engine {
class Animator;
}

namespace JX::Shell {
class CustomSoundPlayer;
class RichText_Typewriter;
} // namespace JX::Shell

namespace MyGame::Shop {

/// A tab's dealer: says a line in the speech bubble (typed out, with voice and animation), an idle remark after
/// 40 quiet seconds, and one more when tapped.
class UIDealerController : public engine::Component {
public:
    static void Describe(engine::Type<UIDealerController>& type);
    static constexpr std::string_view ClassName = "UIDealerController";
    static constexpr float IdleSeconds = 40.0f;

    // A situation the table has no line for says nothing.
    void PlayDialog(DealerDialogType dealerDialogType, bool playSound);
    void TryUpdateIfLocalChanged();

    DealerDialogType IdleDialog() const { return _idleDialog; }

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTap();
    void OnLocaleChanged();

    engine::Ref<JX::Shell::RichText_Typewriter> _textWriter;
    engine::Ref<JX::Shell::CustomSoundPlayer> _customSoundPlayer;
    DealerDialogType _idleDialog = DealerDialogType::None;
    engine::Ref<engine::Button> _onTapButton;
    float _speed = 10.0f;
    engine::Ref<engine::Animator> _dialogBounceAnimator;

    JX::Common::CoolDown _coolDown{IdleSeconds};
    JX::Common::CoolDown _tapCoolDown{1.0f};
    int _playingSoundId = -1;
    JX::Shell::SelectedLocalChangeChecker _localChecker;
    int _localeListener = 0;
};

} // namespace MyGame::Shop
