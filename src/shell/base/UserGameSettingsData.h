#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// The player's own settings; its fields, in this order, are the members of the stored JSON object.
struct UserGameSettingsData {
    static void Describe(engine::Type<UserGameSettingsData>& type);

    bool SoundEnable = true;
    bool MusicEnable = true;
    bool VibrationEnable = true;
    bool LocalNotification = true;
    // The chosen locale's name; empty keeps the language the device suggests.
    std::string UserSelectedLanguage;

    friend bool operator==(const UserGameSettingsData&, const UserGameSettingsData&) = default;
};

} // namespace JX::Shell
