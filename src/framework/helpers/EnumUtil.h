#pragma once

#include <string_view>

#include "framework/helpers/EnumParsing.h"

namespace General {

/// Reading enumeration values from text, ignoring case.
class EnumUtil {
public:
    // Throws std::invalid_argument when the text names no value.
    template <class T>
    static T ParseEnum(std::string_view value) {
        if (auto parsed = JX::FromBrel::Utils::detail::ParseEnumText<T>(value, true)) return *parsed;
        throw JX::FromBrel::Utils::detail::NotFound<T>(value);
    }
};

} // namespace General
