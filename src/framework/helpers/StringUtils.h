#pragma once

#include <string>
#include <vector>

namespace JX::FromBrel::Utils {

/// Random texts from a set of one-letter strings.
class StringUtils {
public:
    // "A" to "Z", then "0" to "9".
    static const std::vector<std::string>& Chars();
    // "A" to "F", then "0" to "9".
    static const std::vector<std::string>& HexChars();
    static std::string RandomString(int length, const std::vector<std::string>& chars = Chars());
};

} // namespace JX::FromBrel::Utils
