#pragma once

#include <span>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace JX::Shell {

/// Daily refresh moments: shops and daily rewards start a new day at fixed times of day.
class TimeUtils {
public:
    // The first refresh moment strictly after `date`; each entry is a time of day (a span from midnight). Of two
    // equal candidates the earlier entry wins; an empty list gives the smallest date-time.
    static engine::DateTime GetClosestUpdateDateTime(engine::DateTime date,
                                                     std::span<const engine::TimeSpan> fixedUpdateTime);
};

} // namespace JX::Shell
