/*
 * Converts ids between 16 bytes and their hyphenated text, and hashes them for unordered
 * containers. Bytes stand in the order of the text, with no swapping, so Parse and ToString undo
 * each other except that upper-case digits come back in lower case.
 */
#include "scene/database/Guid.h"

#include <string_view>

namespace QV::Brel::Core::Database {

namespace {
constexpr std::string_view Digits = "0123456789abcdef";

bool IsHyphenAt(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid id;
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = DigitValue(text[i]);
        if (value < 0) return std::nullopt;
        // Counts digits without hyphens, two to a byte: for "3f" the first stores 0x30 and the
        // second makes it 0x3f. The 32 digits fill bytes 0 to 15.
        auto& byte = id.Bytes[nibble / 2];
        byte = static_cast<std::uint8_t>(nibble % 2 == 0 ? value << 4 : byte | value);
        ++nibble;
    }
    return id;
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        // Before byte 6, 12 digits and one hyphen are written, so this hyphen lands at index 13,
        // as Parse expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Digits[Bytes[i] >> 4];
        text += Digits[Bytes[i] & 0x0f];
    }
    return text;
}

} // namespace QV::Brel::Core::Database

std::size_t
std::hash<QV::Brel::Core::Database::Guid>::operator()(const QV::Brel::Core::Database::Guid& id) const noexcept {
    std::size_t value = 1469598103934665603ull;
    for (std::uint8_t byte : id.Bytes)
        value = (value ^ byte) * 1099511628211ull;
    return value;
}
