#pragma once

#include <string>
#include <string_view>

namespace MyGame::Achievements {

/// The player's claimed achievements in the record's achievement block.
class AchievementManager {
public:
    static bool HasClaimed(std::string_view id);
    // Sets the first record of the id, or appends a claimed one.
    static void MarkClaimed(const std::string& id, bool claimed);
    // The watched-ad count; 0 while no record is loaded.
    static int WatchedRewardAds();
};

} // namespace MyGame::Achievements
