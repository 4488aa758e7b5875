/*
 * Chooses the language at start and answers text lookups by key. Init selects the stored language
 * in the engine, and later lookups go through CachedTable, which remembers a locale code and asks
 * the engine for its table. Whoever changes the language afterwards must set ShouldCacheNewTable,
 * or lookups stay with the remembered locale.
 */
#include "shell/locale/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/locale/Languages.h"
#include "engine/ui/LocalizedText.h"
#include "framework/kernel/Blank.h"
#include "framework/kernel/Lg.h"
#include "shell/base/GameSettings.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

void LocalizedStringReference::BindTo(engine::LocalizedText& label) const {
    if (TableName != LocalizationManager::DefaultTableName) {
        engine::Log::Error("{}: there is no string table \"{}\"", label.GetEntity().Path(), TableName);
        return;
    }
    label.SetKey(EntryKey);
}

// A blank or unknown stored language leaves the engine's current one selected. The callback runs
// on every path, even without tables, so a start that waits for it goes on.
void LocalizationManager::Init(const std::function<void()>& onComplete) {
    // The engine reads its tables before the game starts, so they are ready here.
    if (!engine::Languages::Installed()) {
        engine::Log::Error("LocalizationManager: no string tables are installed");
    } else {
        engine::Localization& languages = engine::Languages::Active();
        const std::string& stored = GameSettings::UserData().UserSelectedLanguage;
        if (FromBrel::Utils::IsBlank(stored)) {
            Lg::Log("Use Default language = " + languages.Current());
        } else if (languages.Table(stored)) {
            // A locale's name is its code, which the language picker stores.
            languages.Select(stored);
            Lg::Log("User selected Language = " + languages.Current());
        } else {
            Lg::LogWarning("User selected language not found: " + stored);
        }
    }
    if (onComplete) onComplete();
}

// Only the code is kept, so a remembered locale that the engine no longer has falls through to the
// current one. With "en" remembered, selecting "fr" still gives the "en" table until the flag is
// set.
const engine::StringTable& LocalizationManager::CachedTable() {
    engine::Localization& languages = engine::Languages::Active();
    if (_cachedTable && !ShouldCacheNewTable)
        if (const engine::StringTable* table = languages.Table(*_cachedTable)) return *table;
    _cachedTable = languages.Current();
    ShouldCacheNewTable = false;
    return languages.CurrentTable();
}

// The installed check comes first because CachedTable uses the active languages without testing
// for them.
std::string LocalizationManager::GetLocalizedStr(std::string_view entryKey) {
    if (engine::Languages::Installed())
        if (std::optional<std::string> text = CachedTable().Find(entryKey)) return *text;
    engine::Log::Error("Localization \"{}\" cannot be found", entryKey);
    return "Miss " + std::string(entryKey) + " Localization";
}

LocalizedStringReference LocalizationManager::GetLocalizedStringFromTable(std::string_view tableName,
                                                                          std::string_view entryKey) {
    return {std::string(tableName), std::string(entryKey)};
}

} // namespace JX::Shell
