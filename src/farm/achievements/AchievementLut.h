#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/Poly.h"
#include "farm/achievements/AchievementConf.h"
#include "framework/kernel/SingleDataAsset.h"

namespace MyGame::Achievements {

/// The achievements in display order.
class AchievementLut : public JX::FromBrel::Utils::SingleDataAsset<AchievementLut> {
public:
    static void Describe(engine::Type<AchievementLut>& type);

    static constexpr std::string_view ClassName = "AchievementLut";

    const std::vector<engine::Poly<AchievementConf>>& AchievementDic() const { return _achievementDic; }
    std::vector<AchievementConf> GetAchievements(AchievementCategory category) const;
    static void AddWatchCount();

    // For tests that build a table in code.
    std::vector<engine::Poly<AchievementConf>>& MutableAchievements() { return _achievementDic; }

private:
    // Each row names its own kind, so the table can hold kinds of achievement beside the ad ones.
    std::vector<engine::Poly<AchievementConf>> _achievementDic;
};

} // namespace MyGame::Achievements
