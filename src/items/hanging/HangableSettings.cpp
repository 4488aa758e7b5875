/*
 * Looks up hanging offsets in a dictionary that is filled as asset data, through the fields
 * described here.
 */
#include "items/hanging/HangableSettings.h"

namespace QV::Brel::Core {

void HangableSettings::Describe(engine::Type<HangableSettings>& type) {
    type.Field("_settingsDictionary", &HangableSettings::_settingsDictionary);
}

void HangableSettings::Settings::Describe(engine::Type<Settings>& type) {
    type.Field("LocalPosition", &Settings::LocalPosition);
}

// Copies the entry out on an exact key match. On a miss it returns false and leaves settings
// untouched, so a caller's preset value survives.
bool HangableSettings::TryGetHangableSettings(const std::string& key, Settings& settings) const {
    auto found = _settingsDictionary.find(key);
    if (found == _settingsDictionary.end()) return false;
    settings = found->second;
    return true;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::HangableSettings)
ENGINE_REGISTER(QV::Brel::Core::HangableSettings::Settings)
