#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace MyGame::Farm::Data {

/// The player's progress on one achievement.
struct AchievementUserRecord {
    static void Describe(engine::Type<AchievementUserRecord>& type);

    // The achievement's asset name.
    std::string Id;
    int ProgressNow = 0;
    bool RewardClaimed = false;

    friend bool operator==(const AchievementUserRecord&, const AchievementUserRecord&) = default;
};

} // namespace MyGame::Farm::Data
