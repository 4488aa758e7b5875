#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell {

class UIGameSettingsPanel;

/// The in-game settings page: switches for music, sound effects and local notifications, and the privacy policy.
class UIGameSettingsPanel
    : public UISinglePage<UIGameSettingsPanel,
                          FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIGameSettingsPanel>> {
public:
    static void Describe(engine::Type<UIGameSettingsPanel>& type);

    static constexpr std::string_view ClassName = "UIGameSettingsPanel";

    void OnMusicToggled(bool on);
    void UpdateSoundToggled(bool on);
    void UpdateNotificationEnable(bool on);
    void OnPrivacyPolicyButtonClicked();

protected:
    void OnMade() override;
    void OnStart() override;
    void OnShowInternal() override;

private:
    engine::Ref<engine::Toggle> _soundToggler;
    engine::Ref<engine::Toggle> _musicToggler;
    engine::Ref<engine::Toggle> _notificationToggle;
    engine::Ref<engine::Button> _privacyPolicyButton;
    // A web address or the resource path of the page shipped with the game; the settings may name another.
    std::string _privacyPolicyUrl = "legal/privacy";
};

} // namespace JX::Shell
