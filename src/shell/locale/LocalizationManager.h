#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/locale/StringTable.h"

namespace engine {
class LocalizedText;
}

namespace JX::Shell {

/// A label's binding to a table entry, made at run time.
struct LocalizedStringReference {
    std::string TableName;
    std::string EntryKey;

    // Binds the label to the entry; a table other than the game's one is logged and leaves the label as it is.
    void BindTo(engine::LocalizedText& label) const;
};

/// Texts by key from the game's string table in the selected language, and the language chosen at start.
class LocalizationManager {
public:
    static constexpr const char* DefaultTableName = "GameLocalization";

    // Selects the player's stored language, when the tables have it, then calls `onComplete`.
    static void Init(const std::function<void()>& onComplete);

    // The table of the selected language, fetched on first use and again after ShouldCacheNewTable was set.
    static const engine::StringTable& CachedTable();
    // The entry's text; a missing entry logs an error and gives "Miss {key} Localization", never a failure.
    static std::string GetLocalizedStr(std::string_view entryKey);
    static LocalizedStringReference GetLocalizedStringFromTable(std::string_view tableName, std::string_view entryKey);

    // Set after the language changed: the next lookup fetches the table again.
    static inline bool ShouldCacheNewTable = false;

private:
    // The locale code of the cached table; the tables themselves belong to the engine.
    static inline std::optional<std::string> _cachedTable;
};

} // namespace JX::Shell
