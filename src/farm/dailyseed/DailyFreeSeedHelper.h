#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace MyGame::Farm {

/// Today's free seeds: three plants drawn at the first 04:00 local game time after the last draw, the first claimed
/// for free, each further one after a paid get-one-more. The state lives in the shop block of the save record.
class DailyFreeSeedHelper {
public:
    static constexpr int SeedsPerDay = 3;

    // Times of day at which a new list is drawn.
    static std::array<engine::TimeSpan, 1> RefreshTimes();

    // Today's list, drawn anew when the refresh moment has passed or none was drawn yet.
    static std::vector<std::string> GetDailySeedList();
    // Also true for a stamp that does not read: such a list is due.
    static bool HasPassedRefreshTime();
    // The first refresh moment strictly after `time`.
    static engine::DateTime GetNextTargetRefreshDateTime(engine::DateTime time);
    static bool HasSeedToClaim();
    // False, and nothing recorded, for a name not on today's list: a pop-out opened before the renewal can still
    // hold yesterday's seed.
    static bool ConfirmClaimSeed(const std::string& seedName);

    // Up to three distinct plant names of the table, shuffled; fewer when the table has fewer.
    static std::vector<std::string> GenerateNewDailySeedList();
};

} // namespace MyGame::Farm
