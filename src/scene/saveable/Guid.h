#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Database {

/// The persistent id of a saved object: 128 bits, stored as its 36-character hyphenated text with lower-case digits.
struct Guid {
    std::array<std::uint8_t, 16> Bytes{};

    static Guid Empty() { return {}; }
    // A random id of version 4. Drawn from the system's entropy, not the game's seeded source: a replayed run must
    // not hand out the ids that an earlier run already saved.
    static Guid NewGuid();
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

// Content and records write an id as its text; an empty text is the empty id.
template <>
struct engine::Codec<QV::Brel::Core::Database::Guid> {
    static void Write(Writer& w, const QV::Brel::Core::Database::Guid& v);
    static void Read(Reader& r, QV::Brel::Core::Database::Guid& v);
};
