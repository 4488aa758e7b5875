#include "framework/input/ui/TextRollingNumbers.h"

#include <charconv>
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
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a decimal integer", text));
    return value;
}
} // namespace

engine::TweenHandle TextRollingNumbers::ChangeNumberTo(engine::Text& text, int to, float duration) {
    engine::Ref<engine::Text> target(&text);
    return engine::Tween::To<float>(
               [target] { return static_cast<float>(ParseInteger(target->Value())); },
               [target](float value) { target->SetText(std::to_string(engine::Mathf::RoundToInt(value))); },
               static_cast<float>(to), duration)
        .SetTarget(text);
}

} // namespace UI::Tools
