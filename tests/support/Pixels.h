#pragma once
#include <span>
#include <string>

#include "engine/math/Color.h"

namespace test {

/// The pale green sky that the game's stages and the test sheets are drawn on.
inline constexpr engine::Color32 Sky{0xEA, 0xF7, 0xEF, 0xFF};

/// The summed difference of the red, green and blue channels.
int ColourDistance(engine::Color32 a, engine::Color32 b);

/// A rectangle of pixels, right-open, in the bottom-up rows the renderer reads back.
struct PixelBox {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;
};

/// How many pixels of `box` (clipped to the picture) differ from the sky by more than `tolerance`.
int CountInk(std::span<const engine::Color32> pixels, int width, int height, PixelBox box, int tolerance = 30);

/// With GORB_SHOT=dir set, writes the bottom-up pixels there as the PNG `name`, top row first; without it, nothing.
void SaveShot(std::span<const engine::Color32> pixels, int width, int height, const std::string& name);

} // namespace test
