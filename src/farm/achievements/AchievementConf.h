#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/reflect/Type.h"
#include "shell/items/ItemPack.h"

namespace MyGame::Achievements {

// Only AdsAchievement has a rule; the numbers are stored with the tables.
enum class AchievementCategory { AdsAchievement = 0, PlantAchievement = 1 };

constexpr auto Describe(AchievementCategory) {
    using E = engine::EnumName<AchievementCategory>;
    return std::array{E{AchievementCategory::AdsAchievement, "AdsAchievement"},
                      E{AchievementCategory::PlantAchievement, "PlantAchievement"}};
}

/// One achievement: the watched-ad count at which it completes, its reward and its row text.
struct AchievementConf : engine::Record {
    static void Describe(engine::Type<AchievementConf>& type);

    AchievementConf() = default;
    AchievementConf(std::string name, AchievementCategory category, int targetProcess, JX::Items::ItemPackUnit reward,
                    std::string localizedString)
        : Name(std::move(name)), Category(category), TargetProcess(targetProcess), Reward(std::move(reward)),
          LocalizedString(std::move(localizedString)) {}

    // The achievement's id, kept in the player's claimed records: never change it.
    std::string Name;
    AchievementCategory Category = AchievementCategory::AdsAchievement;
    int TargetProcess = 0;
    JX::Items::ItemPackUnit Reward;
    // String-table key of the row's text, with the variables "watched_count", "target_count" and "color".
    std::string LocalizedString;
};

/// The kind of the table's achievements for watched reward ads.
struct AdWatchAchievement : AchievementConf {
    static void Describe(engine::Type<AdWatchAchievement>& type);

    using AchievementConf::AchievementConf;
};

} // namespace MyGame::Achievements
