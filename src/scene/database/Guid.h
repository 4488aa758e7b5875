#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QV::Brel::Core::Database {

/// A 128-bit persistent id, stored as its 36-character hyphenated text with lower-case digits.
struct Guid {
    std::array<std::uint8_t, 16> Bytes{};

    static Guid Empty() { return {}; }
    // Accepts the hyphenated form in either case; anything else is no id.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid{}; }
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace QV::Brel::Core::Database

template <>
struct std::hash<QV::Brel::Core::Database::Guid> {
    std::size_t operator()(const QV::Brel::Core::Database::Guid& id) const noexcept;
};
