/*
 * Builds two fixed alphabets on first use and draws random texts from them or from a list the
 * caller passes.
 */
#include "framework/helpers/StringUtils.h"

#include "engine/core/Random.h"

namespace JX::FromBrel::Utils {

namespace {
std::vector<std::string> Letters(char lastLetter) {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= lastLetter; ++c)
        letters.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        letters.emplace_back(1, c);
    return letters;
}
} // namespace

const std::vector<std::string>& StringUtils::Chars() {
    // Built once and kept until the program ends, so the returned reference can be held.
    static const std::vector<std::string> chars = Letters('Z');
    return chars;
}

const std::vector<std::string>& StringUtils::HexChars() {
    static const std::vector<std::string> chars = Letters('F');
    return chars;
}

// Letters may repeat. A length of zero or less gives an empty text, while a positive one needs a
// list that is not empty.
std::string StringUtils::RandomString(int length, const std::vector<std::string>& chars) {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += chars[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chars.size())))];
    return text;
}

} // namespace JX::FromBrel::Utils
