#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/text/RichText.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// A link's place in a laid-out text: one box for each line it spans.
struct TextLinkBoxes {
    std::string Id;
    int Start = 0; // code point indices of the plain text, [Start, End)
    int End = 0;
    std::vector<Rect> Boxes;
};

/// Shapes, wraps, measures and rasterises one label's text.
///
/// Layout space is in layout pixels with its origin at the box's top left corner, x to the right and y downwards, as
/// the image rows run; a Rect there has its x, y at the top left. Character indices count code points of the plain
/// text, tags taken out. Work is done lazily, on the first question after a change.
class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    // The source text; read for tags when the style says so. Malformed UTF-8 shows as U+FFFD.
    void SetText(std::string_view text);
    // Already-parsed text, e.g. authored tags with a player's words added as a literal.
    void SetRichText(RichText text);
    void SetStyle(const TextStyle& style);
    // The box to wrap, align and fit in; an absent side is unbounded (no wrap without a width).
    void SetBox(std::optional<float> width, std::optional<float> height);
    // Shows only the first `count` characters while every character keeps its place; none shows them all.
    void SetVisibleCharacters(std::optional<int> count);

    const RichText& Text() const;
    const TextStyle& Style() const;
    int CharacterCount() const;
    std::optional<int> VisibleCharacters() const;

    // The size the text takes, as a layout asks: wrapped at `width` when given (and the style wraps), unbounded
    // otherwise, at the authored size. Leaves this layout as it is.
    Vector2 PreferredSize(std::optional<float> width = std::nullopt) const;
    // The laid-out text's own logical rectangle in layout space, after alignment.
    Rect Extents() const;
    // The size in use: the style's, or smaller when shrinking to fit.
    float AppliedSize() const;
    int LineCount() const;
    // Glyphs that the fonts lack and that show as boxes.
    int MissingGlyphCount() const;

    // One box for each character in layout space; a line break or a collapsed character has a zero width.
    std::vector<Rect> GlyphBoxes() const;
    std::optional<Rect> GlyphBox(int index) const;
    // The character whose box holds the point.
    std::optional<int> CharacterAt(Vector2 point) const;
    // The nearest caret position, 0 to CharacterCount(), for placing a cursor.
    int CaretAt(Vector2 point) const;

    std::vector<TextLinkBoxes> Links() const;
    std::optional<std::string> LinkAt(Vector2 point) const;

    // The visible text at `density` image pixels a layout pixel, clipped to the box unless the overflow is Visible.
    TextImage Rasterize(float density = 1.0f) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// Whether fontconfig knows a face of this family; the engine's text needs "Quicksand" and "WenQuanYi Micro Hei".
bool FontFamilyInstalled(std::string_view family);

// The families that the engine puts after every style's own, in order.
inline constexpr std::string_view EngineFontFamilies = "Quicksand, WenQuanYi Micro Hei";

} // namespace engine
