#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

/// A rasterised text: premultiplied RGBA, 8 bits a channel, rows from the top.
struct TextImage {
    int Width = 0;
    int Height = 0;
    // Where the image's top left corner lies in layout space, in layout pixels (it can start left of or above the box).
    Vector2 Origin;
    float Density = 1.0f; // image pixels per layout pixel
    std::vector<std::uint8_t> Pixels;

    bool Empty() const { return Width == 0 || Height == 0; }
};

} // namespace engine
