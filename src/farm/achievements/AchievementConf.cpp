/*
 * Names the fields of an achievement row for reflection and registers both kinds, so a table row
 * held as a base conf can be either.
 */
#include "farm/achievements/AchievementConf.h"

#include "engine/reflect/Registry.h"

namespace MyGame::Achievements {

void AchievementConf::Describe(engine::Type<AchievementConf>& type) {
    type.Field("Name", &AchievementConf::Name)
        .Field("Category", &AchievementConf::Category)
        .Field("TargetProcess", &AchievementConf::TargetProcess)
        .Field("Reward", &AchievementConf::Reward)
        .Field("LocalizedString", &AchievementConf::LocalizedString);
}

// Adds no fields of its own; the base describes them all.
void AdWatchAchievement::Describe(engine::Type<AdWatchAchievement>& type) {
    type.Base<AchievementConf>();
}

} // namespace MyGame::Achievements

ENGINE_REGISTER(MyGame::Achievements::AchievementConf)
ENGINE_REGISTER(MyGame::Achievements::AdWatchAchievement)
