#pragma once

#include <fmt/format.h>
#include <optional>
#include <string>
#include <type_traits>

namespace QVCommon {

/// Maps as one line of text for the log, in the map's own order.
struct DictionaryExtension {
    // Values of any kind: "<br> - key=value " for each entry; a missing value (an empty optional) is "<null>".
    template <class Map>
    requires(!std::is_same_v<std::remove_cvref_t<typename Map::mapped_type>, int>) static std::string
        DictToString(const Map& dict) {
        std::string text;
        for (const auto& [key, value] : dict)
            text += fmt::format("<br> - {}={} ", key, TextOf(value));
        return text;
    }

    // Whole numbers: " - key=value" for each entry.
    template <class Map>
    requires std::is_same_v < std::remove_cvref_t<typename Map::mapped_type>,
    int > static std::string DictToString(const Map& dict) {
        std::string text;
        for (const auto& [key, value] : dict)
            text += fmt::format(" - {}={}", key, value);
        return text;
    }

private:
    template <class V>
    static std::string TextOf(const std::optional<V>& value) {
        return value ? TextOf(*value) : std::string("<null>");
    }
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (std::is_same_v<V, bool>)
            return value ? "True" : "False";
        else
            return fmt::format("{}", value);
    }
};

} // namespace QVCommon
