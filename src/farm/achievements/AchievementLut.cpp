/*
 * Holds the achievement table and picks its rows by category; it also has a counter step that
 * raises the player's watched-ad total.
 */
#include "farm/achievements/AchievementLut.h"

#include "engine/reflect/Registry.h"
// After the registry, which its templates use.
#include "engine/reflect/Codec.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::Achievements {

void AchievementLut::Describe(engine::Type<AchievementLut>& type) {
    type.Base<engine::DataAsset>().Field("_achievementDic", &AchievementLut::_achievementDic);
}

// Returns copies in table order, cut down to the base AchievementConf; empty rows are skipped.
std::vector<AchievementConf> AchievementLut::GetAchievements(AchievementCategory category) const {
    std::vector<AchievementConf> found;
    for (const engine::Poly<AchievementConf>& conf : _achievementDic)
        if (conf && conf->Category == category) found.push_back(*conf);
    return found;
}

// Does nothing while no player record is loaded.
void AchievementLut::AddWatchCount() {
    if (auto& record = JX::Data::GeneralDataManager::Data) ++record->UserAchievementData.WatchedRewardAds;
}

} // namespace MyGame::Achievements

ENGINE_REGISTER(MyGame::Achievements::AchievementLut)
