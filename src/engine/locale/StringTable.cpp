/*
 * Reads a JSON string table and answers lookups of its texts with variables filled in. Parse
 * checks the whole table and splits each text into literal and variable pieces, so a bad reference
 * fails at load and a lookup only joins pieces. The entries keep the order of the JSON, while the
 * index maps each key to its entry's position; Parse fills both together. Find joins the pieces
 * into plain text, while FindRich keeps the values apart from the markup until the tags are
 * parsed.
 */
#include "engine/locale/StringTable.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json; // keeps the file's order of keys

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

// Splits a text into literal pieces and variable names; the error, if any, says what is wrong.
template <typename Piece>
std::optional<std::string> SplitText(std::string_view text, std::vector<Piece>& pieces) {
    std::string literal;
    // Ends the current run of literal text. An empty run adds no piece, so "{a}{b}" becomes just
    // two variables. The clear is needed because a moved-from string has no promised content.
    const auto flush = [&] {
        if (!literal.empty()) pieces.push_back(Piece{false, std::move(literal)});
        literal.clear();
    };
    // FindRich puts this character where each variable stands, so one in the text itself would be
    // taken for a variable's place and upset the pairing with the values.
    if (text.find(RichText::Placeholder) != std::string_view::npos) {
        return std::string("U+FFFC is kept for the engine's own use");
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before single ones: "{{x}} {n}" becomes the literal "{x} "
        // followed by the variable n.
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            literal += '{';
            ++i;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            literal += '}';
            ++i;
        } else if (c == '}') {
            return fmt::format("'}}' at {} closes no variable (write '}}}}' for a brace)", i);
        } else if (c == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close == std::string_view::npos) {
                return fmt::format("variable at {} is not closed (write '{{{{' for a brace)", i);
            }
            const std::string_view name = text.substr(i + 1, close - i - 1);
            if (name.empty() || !IsNameStart(name.front()) ||
                !std::all_of(name.begin(), name.end(), [](char n) { return IsNameChar(n); })) {
                return fmt::format("bad variable reference '{{{}}}'", name);
            }
            flush();
            pieces.push_back(Piece{true, std::string(name)});
            // The loop's own step then moves past the closing brace.
            i = close;
        } else {
            literal += c;
        }
    }
    flush();
    return std::nullopt;
}

} // namespace

StringTable StringTable::Parse(std::string code, std::string_view fileName, std::string_view json) {
    // Only builds the error; each caller throws it. An empty place leaves out the middle part of
    // the message.
    const auto fail = [&](std::string_view where, std::string_view what) {
        return LocaleError(where.empty() ? fmt::format("{}: {}", fileName, what)
                                         : fmt::format("{}: {}: {}", fileName, where, what));
    };

    // The parser keeps the last of two equal keys, so duplicates are caught while it reads.
    std::vector<std::set<std::string>> seen;
    std::vector<std::string> path;
    // The sets form a stack with one for each open object, so a key may repeat in different
    // objects, such as "name" at the top and again inside "strings", but not within one.
    const Json::parser_callback_t checkKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: seen.emplace_back(); break;
        case Json::parse_event_t::object_end: seen.pop_back(); break;
        case Json::parse_event_t::key: {
            const std::string key = parsed.get<std::string>();
            if (!seen.back().insert(key).second) throw fail(key, "duplicate key");
            break;
        }
        default: break;
        }
        return true;
    };
    Json root;
    try {
        // The last two arguments make the parser throw on bad JSON and skip comments.
        root = Json::parse(json.begin(), json.end(), checkKeys, true, true);
    } catch (const Json::parse_error& error) {
        // Drop the library's own "[json.exception...]" prefix.
        std::string_view message = error.what();
        if (const auto end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        throw fail("", message);
    }

    if (!root.is_object()) throw fail("", "a string table is a JSON object");
    StringTable table;
    table._code = std::move(code);
    bool hasStrings = false;
    for (const auto& [member, value] : root.items()) {
        if (member == "name" || member == "font") {
            // The type is tested first because get_ref throws the library's own error for a value
            // that is not a string.
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
                throw fail(member, "must be a text that is not empty");
            }
            (member == "name" ? table._name : table._font) = value.get<std::string>();
        } else if (member == "strings") {
            if (!value.is_object()) throw fail(member, "must be an object of texts by key");
            hasStrings = true;
            for (const auto& [key, text] : value.items()) {
                if (!text.is_string()) throw fail(key, fmt::format("must be a text, not {}", text.type_name()));
                Entry entry{key, {}};
                if (const auto error = SplitText(text.get_ref<const std::string&>(), entry.Pieces)) {
                    throw fail(key, *error);
                }
                // Must come before the push_back: the size is then the position the entry is about
                // to take, 2 for the third key.
                table._index.emplace(key, table._entries.size());
                table._entries.push_back(std::move(entry));
            }
        } else {
            throw fail(member, "unknown member (a table has name, font and strings)");
        }
    }
    // An empty name or font was refused above, so empty here means absent. An empty "strings"
    // object is allowed, which is why that member has its own flag.
    if (table._name.empty()) throw fail("name", "missing");
    if (table._font.empty()) throw fail("font", "missing");
    if (!hasStrings) throw fail("strings", "missing");
    return table;
}

std::optional<std::string> StringTable::Find(std::string_view key, std::span<const TextVariable> variables) const {
    const auto found = _index.find(key);
    if (found == _index.end()) return std::nullopt;
    std::string text;
    for (const Piece& piece : _entries[found->second].Pieces) {
        if (!piece.Variable) {
            text += piece.Text;
            continue;
        }
        const auto variable = std::find_if(variables.begin(), variables.end(),
                                           [&](const TextVariable& v) { return v.Name == piece.Text; });
        // A value goes in as it is and is not searched for variables again, so a value of "{x}"
        // shows as "{x}". If two variables share a name, the first one counts.
        if (variable != variables.end()) {
            text += variable->Value;
        } else {
            text += '{';
            text += piece.Text;
            text += '}';
        }
    }
    return text;
}

std::optional<RichText> StringTable::FindRich(std::string_view key, std::span<const TextVariable> variables) const {
    const auto found = _index.find(key);
    if (found == _index.end()) return std::nullopt;
    std::string source;
    std::vector<std::string> literals;
    for (const Piece& piece : _entries[found->second].Pieces) {
        if (!piece.Variable) {
            source += piece.Text;
            continue;
        }
        const auto variable = std::find_if(variables.begin(), variables.end(),
                                           [&](const TextVariable& v) { return v.Name == piece.Text; });
        // One placeholder and one literal are added together for each use, so the two stay paired
        // by order, even for a variable used twice. For "<b>{name}</b>" with the value "<i>", the
        // source holds the bold tags around a placeholder, and "<i>" travels in the list, out of
        // the tag parser's reach.
        source += RichText::Placeholder;
        literals.push_back(variable != variables.end() ? std::string(variable->Value) : "{" + piece.Text + "}");
    }
    return RichText::Parse(source, literals);
}

std::vector<std::string> StringTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    // Walks the entries because the index is sorted by key and would lose the order of the JSON.
    for (const Entry& entry : _entries)
        keys.push_back(entry.Key);
    return keys;
}

std::vector<std::string> StringTable::Variables(std::string_view key) const {
    std::vector<std::string> names;
    // A name used twice is listed twice. An unknown key gives an empty list, just like a text
    // without variables; Contains tells them apart.
    if (const auto found = _index.find(key); found != _index.end()) {
        for (const Piece& piece : _entries[found->second].Pieces) {
            if (piece.Variable) names.push_back(piece.Text);
        }
    }
    return names;
}

} // namespace engine
