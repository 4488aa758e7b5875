/*
 * Finds the next daily refresh moment by comparing each entry's next occurrence.
 */
#include "shell/base/TimeUtils.h"

namespace JX::Shell {

engine::DateTime TimeUtils::GetClosestUpdateDateTime(engine::DateTime date,
                                                     std::span<const engine::TimeSpan> fixedUpdateTime) {
    engine::TimeSpan best = engine::TimeSpan::MaxValue();
    engine::DateTime result = engine::DateTime::MinValue();
    for (engine::TimeSpan timeOfDay : fixedUpdateTime) {
        engine::DateTime candidate = date.Date() + timeOfDay;
        // At 10:00 with entries 05:00 and 20:00, the first moves to tomorrow, 19 hours away, and
        // 20:00 wins at 10 hours. An entry equal to the date also moves on.
        if (candidate <= date) candidate += engine::TimeSpan::FromDays(1);
        engine::TimeSpan difference = candidate - date;
        if (difference < best) {
            best = difference;
            result = candidate;
        }
    }
    return result;
}

} // namespace JX::Shell
