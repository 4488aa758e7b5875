#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/reflect/Type.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr auto Describe(TextAlignment) {
    using A = TextAlignment;
    return std::array{EnumName<A>{A::UpperLeft, "UpperLeft"},       EnumName<A>{A::UpperCenter, "UpperCenter"},
                      EnumName<A>{A::UpperRight, "UpperRight"},     EnumName<A>{A::MiddleLeft, "MiddleLeft"},
                      EnumName<A>{A::MiddleCenter, "MiddleCenter"}, EnumName<A>{A::MiddleRight, "MiddleRight"},
                      EnumName<A>{A::LowerLeft, "LowerLeft"},       EnumName<A>{A::LowerCenter, "LowerCenter"},
                      EnumName<A>{A::LowerRight, "LowerRight"}};
}

/// Everything a text layout needs to lay out one text block.
struct TextLayoutRequest {
    std::string_view text;
    float fontSize = 24.0f;
    // Colour, size, bold and link tags are read, not shown.
    bool rich = true;
    bool wrap = true;
    // The box; a width of 0 or less lays out on unbounded lines.
    Vector2 box;
    // Shrinks the font, not below the minimum, until the text fits the box.
    bool shrinkToFit = false;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Characters (code points) shown; the rest keep their place but stay invisible. -1 shows all.
    int visibleCharacters = -1;
};

/// Lays out text for the UI; the text module provides the real one.
class ITextLayout {
public:
    virtual ~ITextLayout() = default;
    // The size the text wants, wrapped at the request's width when that is positive.
    virtual Vector2 Measure(const TextLayoutRequest& request) = 0;
    // The link under a point of the box (origin at the box's lower left), if any.
    virtual std::optional<std::string> LinkAt(const TextLayoutRequest& request, Vector2 point) = 0;
};

/// The text layout the UI uses: the text module installs its own at start-up.
class TextLayouts {
public:
    static ITextLayout& Current();
    static void Set(std::unique_ptr<ITextLayout> layout);
};

} // namespace engine
