/*
 * Converts ids between 16 raw bytes and hyphenated text, makes random ones, and hashes and
 * serialises them. Text and bytes run in the same order, the first digit pair being byte 0, so
 * parsing a printed id gives the same id back. The codec builds on both directions and treats the
 * empty id apart, as an empty string.
 */
#include "scene/saveable/Guid.h"

#include <random>
#include <string_view>

#include <fmt/format.h>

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
    // 36 characters are 32 digits and 4 hyphens, so the digit count below cannot run past byte 15.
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
        auto& byte = id.Bytes[nibble / 2];
        // Two digits fill a byte, high half first: for "a7" the first pass stores 0xa0 and the
        // second makes it 0xa0 | 7 = 0xa7.
        byte = static_cast<std::uint8_t>(nibble % 2 == 0 ? value << 4 : byte | value);
        ++nibble;
    }
    return id;
}

Guid Guid::NewGuid() {
    static std::random_device device;
    static std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^
                                     static_cast<std::uint64_t>(device()));
    Guid id;
    for (std::size_t i = 0; i < id.Bytes.size(); i += 8) {
        std::uint64_t bits = generator();
        for (std::size_t j = 0; j < 8; ++j)
            id.Bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
    }
    // Marks version and variant: a random 0xff becomes 0x4f in byte 6 and 0xbf in byte 8. These
    // fixed bits also keep a new id from ever equalling the empty one.
    id.Bytes[6] = static_cast<std::uint8_t>((id.Bytes[6] & 0x0f) | 0x40);
    id.Bytes[8] = static_cast<std::uint8_t>((id.Bytes[8] & 0x3f) | 0x80);
    return id;
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where Parse
        // expects them.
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

void engine::Codec<QV::Brel::Core::Database::Guid>::Write(Writer& w, const QV::Brel::Core::Database::Guid& v) {
    w.String(v.IsEmpty() ? std::string() : v.ToString());
}

void engine::Codec<QV::Brel::Core::Database::Guid>::Read(Reader& r, QV::Brel::Core::Database::Guid& v) {
    std::string text = r.ReadString();
    if (text.empty()) {
        v = {};
        return;
    }
    auto id = QV::Brel::Core::Database::Guid::Parse(text);
    if (!id) r.Fail(fmt::format("\"{}\" is no object id", text));
    v = *id;
}
