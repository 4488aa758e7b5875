#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace JX::FromBrel::Utils {

// Empty or white space only.
inline bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace JX::FromBrel::Utils
