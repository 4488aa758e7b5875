// Internal to the vector folder: small readers of SVG attribute syntax, shared by pictures and meshes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::svg {

/// A paint value: a colour, nothing, or a reference (gradient, pattern) that only the rasteriser draws.
struct Paint {
    enum class Kind { Color, None, Reference };
    Kind Type = Kind::None;
    Color32 Color;
    std::string Reference;
};

/// An affine map x' = a x + c y + e, y' = b x + d y + f, as SVG writes it.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Affine Then(const Affine& next) const;
    float Scale() const;
};

// Each reader gives none for text it does not understand; the caller names the place.
std::optional<float> Number(std::string_view text);
// A length in user units: a plain number or one in px.
std::optional<float> Length(std::string_view text);
std::optional<std::vector<float>> Numbers(std::string_view text);
std::optional<Paint> ParsePaint(std::string_view text);
std::optional<float> Opacity(std::string_view text);
std::optional<Affine> Transform(std::string_view text);
std::string_view Trim(std::string_view text);

// "fill:#fff; stroke: none" as (name, value) pairs, in order.
std::vector<std::pair<std::string, std::string>> StyleDeclarations(std::string_view style);
std::string StyleText(const std::vector<std::pair<std::string, std::string>>& declarations);

} // namespace engine::svg
