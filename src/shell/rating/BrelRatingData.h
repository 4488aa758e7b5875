#pragma once

#include <cstdint>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/reflect/Type.h"

namespace JX::Shell {

/// What the five-star prompt remembers, as JSON under "BrelRatingData": when it last opened (device local time in
/// ticks, 0 for never) and whether the player gave five stars.
struct BrelRatingData {
    static void Describe(engine::Type<BrelRatingData>& type);

    std::int64_t LastTimeSawPopOutData = 0;
    bool HasRated5Stars = false;

    engine::DateTime LastTimeSawPopOut() const { return engine::DateTime(LastTimeSawPopOutData); }
    bool HasSeenPopOutWithin30Days(engine::DateTime localNow) const;

    static bool IsFirstSession();
    // Whole minutes of the total played time above 15.
    static bool PlayerPlayedTimeEnough(engine::TimeSpan totalPlayedTime);
    static bool PlayerPlayedTimeEnough();
};

} // namespace JX::Shell
