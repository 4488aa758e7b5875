#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "framework/helpers/EnumParsing.h"

namespace Zu::Common {

/// Reading enumeration values from text.
class StringExtension {
public:
    // Exact case; a failure is logged as an exception and gives the value 0.
    template <class T>
    static bool TryConvertToEnum(std::string_view str, T& t) {
        if (auto parsed = JX::FromBrel::Utils::detail::ParseEnumText<T>(str, false)) {
            t = *parsed;
            return true;
        }
        engine::Log::Exception(JX::FromBrel::Utils::detail::NotFound<T>(str), "StringExtension.TryConvertToEnum");
        t = static_cast<T>(0);
        return false;
    }
};

} // namespace Zu::Common
