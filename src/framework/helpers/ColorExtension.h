#pragma once

#include "engine/math/Color.h"

namespace JX::FromBrel::Utils {

/// Colour copies with one channel changed.
class ColorExtension {
public:
    static engine::Color CopyChangeAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

} // namespace JX::FromBrel::Utils
