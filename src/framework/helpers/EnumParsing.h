/*
 * Turns text into an enum value by trying the described names first and a whole number second.
 * ParseEnumText reports failure as an empty optional, and NotFound builds the exception for a
 * caller that wants to throw.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"

namespace JX::FromBrel::Utils::detail {

// A member name of E (exactly, or ignoring case), or a whole number as text.
template <class E>
requires engine::DescribedEnum<E> std::optional<E> ParseEnumText(std::string_view text, bool ignoreCase) {
    auto same = [&](std::string_view name) {
        if (!ignoreCase) return name == text;
        // Sizes are compared first because std::equal reads as many characters of text as name
        // has.
        return name.size() == text.size() && std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& entry : Describe(E{}))
        if (same(entry.name)) return entry.value;
    long long number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "3x" fails. It need not belong to a described
    // member: "99" is cast as it is.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return static_cast<E>(number);
    return std::nullopt;
}

template <class E>
std::invalid_argument NotFound(std::string_view text) {
    return std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

} // namespace JX::FromBrel::Utils::detail
