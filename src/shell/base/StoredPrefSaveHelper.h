#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"
#include "framework/kernel/Blank.h"
#include "framework/kernel/Lg.h"
#include "shell/base/StoredPrefs.h"

namespace JX::Shell {

/// A record kept as compact JSON text under one stored-preference key.
class StoredPrefSaveHelper {
public:
    // The stored record, or `defaultValue` when the key is absent or blank; a text that does not read as a T is
    // logged and gives `defaultValue` too. Members the text lacks keep their defaults; unknown ones are ignored, so
    // a record written by another version still reads.
    template <class T>
    static T LoadModuleData(std::string_view moduleKey, const T& defaultValue) {
        std::string stored = StoredPrefs::Store().GetString(moduleKey);
        if (FromBrel::Utils::IsBlank(stored)) return defaultValue;
        try {
            T data{};
            engine::Serialize::FromJson(stored, data, moduleKey, false);
            return data;
        } catch (const std::exception&) {
            FromBrel::Utils::Lg::LogError("Failed to LoadModuleData for " + std::string(moduleKey) + " with value " +
                                          stored);
            return defaultValue;
        }
    }

    // Writes the record and flushes the preferences to disk at once.
    template <class T>
    static void SaveModuleData(std::string_view moduleKey, const T& data) {
        StoredPrefs::Store().SetString(moduleKey, engine::Serialize::ToJson(data));
        StoredPrefs::Save();
    }

    // Deletes the key and flushes at once.
    static void CleanModuleData(std::string_view moduleKey);
};

} // namespace JX::Shell
