/*
 * Connects the page's controls to the user's settings in both directions. OnMade attaches the
 * handlers, OnStart fills the switches from the stored values, and from then on each change writes
 * its value back, with music and sound also applied to the audio at once.
 */
#include "shell/settings/UIGameSettingsPanel.h"

#include "engine/reflect/Type.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/base/GameSettings.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/startscreens/ConsentLinks.h"

namespace JX::Shell {

void UIGameSettingsPanel::Describe(engine::Type<UIGameSettingsPanel>& type) {
    type.Base<engine::Component>();
    DescribePage(type);
    type.Field("_soundToggler", &UIGameSettingsPanel::_soundToggler)
        .Field("_musicToggler", &UIGameSettingsPanel::_musicToggler)
        .Field("_notificationToggle", &UIGameSettingsPanel::_notificationToggle)
        .Field("_privacyPolicyButton", &UIGameSettingsPanel::_privacyPolicyButton)
        .Field("_privacyPolicyUrl", &UIGameSettingsPanel::_privacyPolicyUrl);
}

void UIGameSettingsPanel::OnMade() {
    UISinglePage::OnMade();
    // The controls are used without a null check, here and in OnStart, so the template must set
    // all four.
    _musicToggler->OnValueChanged.Add(this, &UIGameSettingsPanel::OnMusicToggled);
    _soundToggler->OnValueChanged.Add(this, &UIGameSettingsPanel::UpdateSoundToggled);
    _notificationToggle->OnValueChanged.Add(this, &UIGameSettingsPanel::UpdateNotificationEnable);
    _privacyPolicyButton->OnClick.Add(this, &UIGameSettingsPanel::OnPrivacyPolicyButtonClicked);
}

void UIGameSettingsPanel::OnStart() {
    // Read once: while the page exists it is the only one to change these values.
    const UserGameSettingsData& data = GameSettings::UserData();
    // Set without notifying, because the handlers are already attached: a plain set could run them
    // and write back values that were only being displayed.
    _musicToggler->SetIsOnWithoutNotify(data.MusicEnable);
    _soundToggler->SetIsOnWithoutNotify(data.SoundEnable);
    _notificationToggle->SetIsOnWithoutNotify(data.LocalNotification);
}

void UIGameSettingsPanel::OnShowInternal() {
    UISinglePage::OnShowInternal();
    MyAnalyticsManager::Record_UI_Enter(UIModule::SettingPage);
}

void UIGameSettingsPanel::OnMusicToggled(bool on) {
    // UserData gives access to the shared settings themselves, so this assignment changes what
    // other readers see.
    GameSettings::UserData().MusicEnable = on;
    GameAudioLut::SetMusicActive(on);
}

void UIGameSettingsPanel::UpdateSoundToggled(bool on) {
    GameSettings::UserData().SoundEnable = on;
    GameAudioLut::SetSoundActive(on);
}

void UIGameSettingsPanel::UpdateNotificationEnable(bool on) {
    // Only the setting changes here; no notification is scheduled or cancelled by this handler.
    GameSettings::UserData().LocalNotification = on;
}

void UIGameSettingsPanel::OnPrivacyPolicyButtonClicked() {
    ConsentLinks::Open(ConsentLinks::Privacy, {}, _privacyPolicyUrl);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIGameSettingsPanel)
