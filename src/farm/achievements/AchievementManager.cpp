/*
 * Reads and writes claims and the watched-ad count straight in the loaded player record, with no
 * copy kept, so a write shows in the next read.
 */
#include "farm/achievements/AchievementManager.h"

#include <algorithm>

#include "shell/data/GeneralDataManager.h"

namespace MyGame::Achievements {

namespace {
// Null while no record is loaded. The pointer leads into that record, so callers use it at once
// and don't keep it.
JX::Data::UserAchievementData* Block() {
    auto& record = JX::Data::GeneralDataManager::Data;
    return record ? &record->UserAchievementData : nullptr;
}
} // namespace

// A record alone isn't a claim: its flag must be set. With duplicate ids the first one decides.
bool AchievementManager::HasClaimed(std::string_view id) {
    const JX::Data::UserAchievementData* block = Block();
    if (!block) return false;
    auto found = std::find_if(block->Achievements.begin(), block->Achievements.end(),
                              [&](const auto& record) { return record.Id == id; });
    return found != block->Achievements.end() && found->RewardClaimed;
}

void AchievementManager::MarkClaimed(const std::string& id, bool claimed) {
    JX::Data::UserAchievementData* block = Block();
    if (!block) return;
    auto found = std::find_if(block->Achievements.begin(), block->Achievements.end(),
                              [&](const auto& record) { return record.Id == id; });
    if (found != block->Achievements.end()) {
        found->RewardClaimed = claimed;
        return;
    }
    block->Achievements.push_back({id, 0, true});
}

int AchievementManager::WatchedRewardAds() {
    const JX::Data::UserAchievementData* block = Block();
    return block ? block->WatchedRewardAds : 0;
}

} // namespace MyGame::Achievements
