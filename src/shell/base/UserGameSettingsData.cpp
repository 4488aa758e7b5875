/*
 * Registers the settings fields under the names used in the stored JSON; after a rename, an older
 * record's value is ignored and the default applies.
 */
#include "shell/base/UserGameSettingsData.h"

namespace JX::Shell {

void UserGameSettingsData::Describe(engine::Type<UserGameSettingsData>& type) {
    type.Field("SoundEnable", &UserGameSettingsData::SoundEnable)
        .Field("MusicEnable", &UserGameSettingsData::MusicEnable)
        .Field("VibrationEnable", &UserGameSettingsData::VibrationEnable)
        .Field("LocalNotification", &UserGameSettingsData::LocalNotification)
        .Field("UserSelectedLanguage", &UserGameSettingsData::UserSelectedLanguage);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UserGameSettingsData)
