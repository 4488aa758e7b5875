#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/LocaleError.h"
#include "engine/text/RichText.h"

namespace engine {

/// A value for `{Name}` in a table's text.
struct TextVariable {
    std::string_view Name;
    std::string_view Value;
};

/// One locale's texts by key, with its display name and font, as a `<code>.json` table writes them.
///
/// The file is JSON with comments: `{ "name": "English", "font": "Quicksand", "strings": { "Key": "Text" } }`.
/// A text names variables as `{name}` (letters, digits and '_', not starting with a digit); `{{` and `}}` stand
/// for the braces themselves.
class StringTable {
public:
    // Throws LocaleError naming the file and the key on bad JSON, a duplicate key, a value that is not a string,
    // a bad variable reference, or a missing or unknown member.
    static StringTable Parse(std::string code, std::string_view fileName, std::string_view json);

    const std::string& Code() const { return _code; }
    const std::string& Name() const { return _name; }
    // The family list that labels in this locale use; the engine's own faces still follow it.
    const std::string& Font() const { return _font; }

    // The text of `key` with its variables filled; a variable not given stays as written. None for a missing key,
    // so the caller can show its own marker.
    std::optional<std::string> Find(std::string_view key, std::span<const TextVariable> variables = {}) const;
    std::optional<std::string> Find(std::string_view key, std::initializer_list<TextVariable> variables) const {
        return Find(key, std::span<const TextVariable>(variables.begin(), variables.size()));
    }
    // The same text parsed for rich tags, each variable's value kept literal: a player's "<b>" stays as typed.
    std::optional<RichText> FindRich(std::string_view key, std::span<const TextVariable> variables = {}) const;
    std::optional<RichText> FindRich(std::string_view key, std::initializer_list<TextVariable> variables) const {
        return FindRich(key, std::span<const TextVariable>(variables.begin(), variables.size()));
    }
    bool Contains(std::string_view key) const { return _index.contains(key); }
    // In the order the file lists them.
    std::vector<std::string> Keys() const;
    // The variable names that `key`'s text uses, in order.
    std::vector<std::string> Variables(std::string_view key) const;

private:
    struct Piece {
        bool Variable = false;
        std::string Text; // literal text, or the variable's name
    };
    struct Entry {
        std::string Key;
        std::vector<Piece> Pieces;
    };

    std::string _code;
    std::string _name;
    std::string _font;
    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _index;
};

} // namespace engine
