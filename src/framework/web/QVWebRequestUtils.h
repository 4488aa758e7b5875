#pragma once

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace QVCommon {

/// Query parameters of addresses, and flat maps written as JSON.
struct QVWebRequestUtils {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The given parameters first, in their order, then the address's own whose keys they do not repeat. Keys and
    // values are escaped, except the value of "q", which callers hand over already escaped.
    static std::string AddParametersToUrl(std::string_view url, const Parameters& parameters);
    // A part without "=", or a key given twice, throws std::invalid_argument.
    static std::map<std::string, std::string> GetUrlParameters(std::string_view url);

    // Keys and string values are escaped; booleans and numbers are written as JSON writes them, an empty optional
    // as "".
    template <class Map>
    static std::string DictionaryToJSONString(const Map& dictionary) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!first) text += ',';
            first = false;
            text += Quoted(key);
            text += ':';
            text += ValueText(value);
        }
        return text + "}";
    }

    static std::string EscapeDataString(std::string_view text);
    static std::string UnescapeQueryPart(std::string_view text);
    static std::string Quoted(std::string_view text);

private:
    template <class V>
    static std::string ValueText(const std::optional<V>& value) {
        return value ? ValueText(*value) : std::string("\"\"");
    }
    template <class V>
    static std::string ValueText(const V& value) {
        if constexpr (std::is_same_v<V, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return Quoted(value);
        else if constexpr (std::is_floating_point_v<V>)
            return std::isfinite(value) ? fmt::format("{}", value) : std::string("null");
        else
            return fmt::format("{}", value);
    }
};

} // namespace QVCommon
