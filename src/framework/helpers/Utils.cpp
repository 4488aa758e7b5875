/*
 * Packs a date into an int by way of decimal text.
 */
#include "framework/helpers/Utils.h"

#include <fmt/format.h>

#include "engine/core/time/Clock.h"

namespace JX::FromBrel::Utils {

int Utils::GetVersionNumberFromDateTime(engine::DateTime curTime) {
    // May gives (5 + 2) / 3 = 2, and that quarter starts in month 3 * 2 - 2 = 4.
    int quarter = (curTime.Month() + 2) / 3;
    engine::DateTime quarterStart(curTime.Year(), 3 * quarter - 2, 1);
    auto days = (curTime.Ticks() - quarterStart.Ticks()) / engine::TimeSpan::TicksPerDay;
    std::string text =
        fmt::format("{:02}{}{:02}{:02}{:02}", curTime.Year() % 100, quarter, days, curTime.Hour(), curTime.Minute());
    // Nine digits at most, up to 994912359, so the value fits an int.
    return std::stoi(text);
}

int Utils::GetVersionNumberFromDateTimeNow() {
    return GetVersionNumberFromDateTime(engine::Clock::Now());
}

} // namespace JX::FromBrel::Utils
