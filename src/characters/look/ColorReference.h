#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Avatar {

/// A look colour: the name of a colour definition and how much brighter (up to 1) or darker (down to -1) it is drawn.
struct ColorReference {
    static void Describe(engine::Type<ColorReference>& type);

    // None until a colour is chosen; a look fills the missing ones when it is loaded.
    std::optional<std::string> Color;
    float Density = 0.0f;

    // The name as a lookup takes it: none reads as "".
    const std::string& Name() const;

    friend bool operator==(const ColorReference&, const ColorReference&) = default;
};

} // namespace QV::Brel::Core::Avatar
