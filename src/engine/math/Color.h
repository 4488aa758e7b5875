/*
 * Holds colours in two forms: Color in floats for arithmetic, and Color32 in bytes for storage.
 * Hex text passes through the byte form both ways, so a Color survives a trip through ToHex and
 * FromHex only to the nearest 1/255.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

/// A linear RGBA colour with channels in 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view hex);
    static Color Lerp(Color a, Color b, float t);
    std::string ToHex() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Exact comparison of floats, so colours that differ by one rounding step are unequal.
    friend constexpr bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Alpha is scaled along with the other channels; follow with WithAlpha to keep the old opacity.
constexpr Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

/// A colour in 8-bit channels, as art files and pixels store it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    static Color32 From(Color color);
    // Dividing by 255 rather than 256 makes a full byte exactly 1.0.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

} // namespace engine
