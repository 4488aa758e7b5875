#pragma once

#include "shell/base/UserGameSettingsData.h"

namespace JX::Shell {

/// The live user settings of the run, kept in stored preferences under one key.
class GameSettings {
public:
    static constexpr const char* GameSettingsKey = "GameSettingsKey";

    // The live record; other parts of the game read and change its fields in place.
    static UserGameSettingsData& UserData() { return _userData; }
    static void SetUserData(UserGameSettingsData data) { _userData = std::move(data); }
    // The fall-back of a load: a fresh default record.
    static const UserGameSettingsData& DefaultUserData() { return _defaultUserData; }

    // Replaces the live record by the stored one; the start-up runs it once, before localisation.
    static void LoadSettings();
    // Writes the live record and flushes; every save point runs it first.
    static void Save();

private:
    static inline UserGameSettingsData _userData;
    static inline const UserGameSettingsData _defaultUserData;
};

} // namespace JX::Shell
