#pragma once

#include <string>

#include "engine/storage/Preferences.h"

namespace JX::Shell {

/// The device's stored preferences for the whole run: one file in the game's data folder, read on first use.
class StoredPrefs {
public:
    static constexpr const char* FileName = "prefs.json";

    // Opens `<data folder>/prefs.json` on first use.
    static engine::Preferences& Store();
    // Forgets the loaded values without writing them; the next use reads the file of the current data folder.
    static void Reopen();
    // Writes the file now; false (and logged) when it cannot be written.
    static bool Save();
};

} // namespace JX::Shell
