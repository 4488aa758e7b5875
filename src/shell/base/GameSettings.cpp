/*
 * Loads and saves the live settings as one record under GameSettingsKey, with the default record
 * as fall-back.
 */
#include "shell/base/GameSettings.h"

#include "shell/base/StoredPrefSaveHelper.h"

namespace JX::Shell {

void GameSettings::LoadSettings() {
    _userData = StoredPrefSaveHelper::LoadModuleData(GameSettingsKey, _defaultUserData);
}

void GameSettings::Save() {
    StoredPrefSaveHelper::SaveModuleData(GameSettingsKey, _userData);
}

} // namespace JX::Shell
