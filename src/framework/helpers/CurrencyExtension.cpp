/*
 * Converts between int amounts and their grouped text, and animates a text from one amount to
 * another. The text itself holds the current amount: the tween parses it for its start and writes
 * each step back in the form the parser accepts. Text that is not a number therefore makes the
 * parser throw.
 */
#include "framework/helpers/CurrencyExtension.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Zu::Common {

const CurrencyExtension::NumberFormat CurrencyExtension::FormatInfo{};

std::string CurrencyExtension::ToCurrencyString(int target) {
    // Widened first, because negating the smallest int would overflow an int.
    const long long value = target;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 a separator goes in before index 1, with 6 digits left, and before index 4,
        // with 3 left.
        if (i > 0 && (digits.size() - i) % FormatInfo.GroupSize == 0) text += FormatInfo.GroupSeparator;
        text += digits[i];
    }
    return value < 0 ? std::string(1, FormatInfo.NegativeSign) + text : text;
}

int CurrencyExtension::FromCurrencyStringToInt(std::string_view target) {
    const std::string shown(target);
    std::string_view rest = target;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    long long value = 0;
    bool anyDigit = false;
    for (const char c : rest) {
        // Separators are skipped after the first digit wherever they stand, so "12'3" reads as
        // 123.
        if (c == FormatInfo.GroupSeparator && anyDigit) continue;
        if (c < '0' || c > '9')
            throw std::invalid_argument("Input string \"" + shown + "\" was not in a correct format.");
        anyDigit = true;
        value = value * 10 + (c - '0');
        // The limit is one above the largest int, so that 2147483648 can still become the smallest
        // int after a minus. Checking at every digit also stops long input before it overflows
        // value.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw std::out_of_range("Value \"" + shown + "\" was either too large or too small for an int.");
    }
    // Catches empty text and a lone sign.
    if (!anyDigit) throw std::invalid_argument("Input string \"" + shown + "\" was not in a correct format.");
    if (negative) value = -value;
    // Rejects 2147483648 without a minus, which the loop lets through.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw std::out_of_range("Value \"" + shown + "\" was either too large or too small for an int.");
    return static_cast<int>(value);
}

engine::TweenHandle CurrencyExtension::ChangeNumberTo(engine::Text& text, int to, float duration) {
    const engine::Ref<engine::Text> shown(text);
    engine::TweenHandle tween = engine::Tween::To<float>(
        [shown] { return static_cast<float>(FromCurrencyStringToInt(shown->Value())); },
        [shown](float value) { shown->SetText(ToCurrencyString(static_cast<int>(std::nearbyint(value)))); },
        static_cast<float>(to), duration);
    tween.SetTarget(text);
    return tween;
}

engine::TweenHandle CurrencyExtension::ChangeNumberTo(engine::Text& text, int endValue, float duration, float percent) {
    const int current = FromCurrencyStringToInt(text.Value());
    // From 100 to 105 at 0.5 the change of 2.5 is cut to 2, so it ends at 102; from 100 down to 95
    // it ends at 98.
    const int end = current + static_cast<int>(static_cast<float>(endValue - current) * percent);
    return ChangeNumberTo(text, end, duration);
}

} // namespace Zu::Common
