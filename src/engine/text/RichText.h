#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// One tagged stretch of a rich text, over code point indices [Start, End) of its plain text.
struct TextSpan {
    enum class Kind { Color, Size, Bold, Link, CharacterSpacing };

    Kind Type = Kind::Bold;
    int Start = 0;
    int End = 0;
    engine::Color Tint;  // Color
    float Pixels = 0.0f; // Size, CharacterSpacing
    std::string Link;    // Link: its id
};

/// Text with our small tag language taken out: the characters to show and the spans that style them.
///
/// Tags: `<color=#RRGGBB>` (or #RRGGBBAA), `<size=N>` in pixels, `<b>`, `<link=ID>`, `<cspace=N>` in pixels, each
/// closed by its `</name>`. Anything else, a malformed tag or a close without its open, stays as written. A tag
/// left open runs to the end.
struct RichText {
    // Stands for a literal in a source; see Parse.
    static constexpr std::string_view Placeholder = "\uFFFC";

    std::string Plain;
    // In the order their tags opened, so that an inner tag follows the one around it.
    std::vector<TextSpan> Spans;

    static RichText Parse(std::string_view source);
    // Parses a source whose i-th U+FFFC stands for literals[i], then puts the literals in: authored tags may wrap
    // them, but a literal's own '<' never starts a tag. Placeholders beyond the literals are dropped.
    static RichText Parse(std::string_view source, std::span<const std::string> literals);
    // Text shown exactly as written, tags and all.
    static RichText Literal(std::string_view text);
    // Appends another rich text, shifting its spans past this one's characters.
    RichText& Append(const RichText& other);

    int Length() const;
};

} // namespace engine
