#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Type.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
constexpr auto Describe(TextAlign) {
    using E = EnumName<TextAlign>;
    return std::array{E{TextAlign::Left, "Left"}, E{TextAlign::Center, "Center"}, E{TextAlign::Right, "Right"}};
}

enum class TextVerticalAlign { Top, Middle, Bottom };
constexpr auto Describe(TextVerticalAlign) {
    using E = EnumName<TextVerticalAlign>;
    return std::array{E{TextVerticalAlign::Top, "Top"}, E{TextVerticalAlign::Middle, "Middle"},
                      E{TextVerticalAlign::Bottom, "Bottom"}};
}

// What happens to text that does not fit its box.
enum class TextOverflow {
    Visible,  // drawn past the box
    Truncate, // lines that do not fit whole are dropped, and the rest is clipped to the box
    Ellipsis, // as Truncate, the last line shown ending in an ellipsis
};
constexpr auto Describe(TextOverflow) {
    using E = EnumName<TextOverflow>;
    return std::array{E{TextOverflow::Visible, "Visible"}, E{TextOverflow::Truncate, "Truncate"},
                      E{TextOverflow::Ellipsis, "Ellipsis"}};
}

/// How a label's text looks and flows, as content sets it.
struct TextStyle {
    static void Describe(Type<TextStyle>& type);

    // A comma-separated list of families; the engine's own faces follow it, so every script has glyphs.
    std::string Family;
    float Size = 24.0f; // pixels
    bool Bold = false;
    engine::Color Color = engine::Color(0x5B / 255.0f, 0x40 / 255.0f, 0x34 / 255.0f);
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
    bool Wrap = true;              // at the box width, between words (or between characters where words are long)
    float LineSpacing = 1.0f;      // times the font's own line height
    float CharacterSpacing = 0.0f; // pixels added between characters
    TextOverflow Overflow = TextOverflow::Visible;
    bool RichText = true; // read our tags; when off, the text shows exactly as written
    // When set, the text shrinks to the largest size from this up to Size at which it fits its box.
    std::optional<float> MinSize;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace engine
