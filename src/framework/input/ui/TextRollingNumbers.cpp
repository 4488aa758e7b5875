/*
 * Tweens a text from the integer it holds to another: the getter parses the text and the setter
 * writes rounded values. Both share one record, through which a failed parse kills the tween and
 * silences the setter.
 */
#include "framework/input/ui/TextRollingNumbers.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"

namespace UI::Tools {

namespace {
int ParseInteger(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // A leading plus is a decimal integer too.
    if (begin != end && *begin == '+') ++begin;
    // Parsing stops at the first character that is not a digit, so "12a" fails on stop, while "
    // 12" and a number too large for int fail on error.
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a decimal integer", text));
    return value;
}
} // namespace

engine::TweenHandle TextRollingNumbers::ChangeNumberTo(engine::Text& text, int to, float duration) {
    // A text that holds no number stops the tween as it starts, before any step could overwrite it.
    struct Rolling {
        engine::TweenHandle tween;
        bool failed = false;
    };
    // Shared because the lambdas outlive this call, and because the getter needs a handle that
    // exists only once To has returned.
    auto rolling = std::make_shared<Rolling>();
    engine::Ref<engine::Text> target(&text);
    rolling->tween = engine::Tween::To<float>(
                         [target, rolling] {
                             try {
                                 return static_cast<float>(ParseInteger(target->Value()));
                             } catch (...) {
                                 rolling->failed = true;
                                 rolling->tween.Kill(false);
                                 throw;
                             }
                         },
                         [target, rolling](float value) {
                             // On the way from 10 to 13, a value of 11.6 is shown as 12.
                             if (!rolling->failed) target->SetText(std::to_string(engine::Mathf::RoundToInt(value)));
                         },
                         static_cast<float>(to), duration)
                         .SetTarget(text);
    return rolling->tween;
}

} // namespace UI::Tools
