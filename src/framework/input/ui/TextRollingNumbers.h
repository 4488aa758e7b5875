#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace UI::Tools {

/// Rolls the integer a text shows to another one.
class TextRollingNumbers {
public:
    // A tween from the number the text shows when the tween starts to `to`, writing each integer step; the text is
    // its target. Starting it throws std::invalid_argument when the text holds no decimal integer.
    static engine::TweenHandle ChangeNumberTo(engine::Text& text, int to, float duration);
};

} // namespace UI::Tools
