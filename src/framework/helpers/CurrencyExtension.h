#pragma once

#include "engine/tween/Tween.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace Zu::Common {

/// Coin and gem amounts as players read them, 1'234'567, and the counting animation between two of them.
struct CurrencyExtension {
    // Digits grouped by three with an apostrophe, no decimals, "-" for negatives.
    struct NumberFormat {
        char GroupSeparator = '\'';
        int GroupSize = 3;
        char NegativeSign = '-';
        int DecimalDigits = 0;
    };
    static const NumberFormat FormatInfo;

    static std::string ToCurrencyString(int target);
    // Group separators and a leading sign only; anything else throws std::invalid_argument (a format error), and a
    // number beyond int throws std::out_of_range.
    static int FromCurrencyStringToInt(std::string_view target);

    // Counts the shown number up or down to `to`; the start is read from the text when the tween starts.
    static engine::TweenHandle ChangeNumberTo(engine::Text& text, int to, float duration);
    // Ends at shown + (endValue - shown) x percent, truncated; the shown number is read at the call.
    static engine::TweenHandle ChangeNumberTo(engine::Text& text, int endValue, float duration, float percent);
};

} // namespace Zu::Common
