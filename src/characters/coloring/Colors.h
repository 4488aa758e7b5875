#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Avatar {

/// The channel colours of one tinted region. Art encodes in each fill's red, green and blue bytes how strongly each
/// channel applies; a channel blends from its second colour (weak) to its first (full).
class Colors {
public:
    static void Describe(engine::Type<Colors>& type);

    engine::Color RChannel = engine::Color::White();
    engine::Color RChannel2 = engine::Color::White();
    engine::Color GChannel = engine::Color::White();
    engine::Color GChannel2 = engine::Color::White();
    engine::Color BChannel = engine::Color::White();
    engine::Color BChannel2 = engine::Color::White();

    friend bool operator==(const Colors&, const Colors&) = default;
};

} // namespace QV::Brel::Core::Avatar
