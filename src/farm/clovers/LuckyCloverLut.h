#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/math/Vector.h"
#include "framework/kernel/SingleDataAsset.h"
#include "shell/items/ItemPack.h"

namespace MyGame::Farm {

/// What a lucky clover can give, each entry with its weight, and how often clovers grow.
class LuckyCloverLut : public JX::FromBrel::Utils::SingleDataAsset<LuckyCloverLut> {
public:
    static void Describe(engine::Type<LuckyCloverLut>& type);

    /// The items of one reward entry and how many of one are given.
    struct RewardInfo {
        static void Describe(engine::Type<RewardInfo>& type);

        // Currency ids ("Coin", "AdCoupon"), furniture ids or plant names.
        std::vector<std::string> RewardId;
        bool IsRandomCount = false;
        int Count = 1;
        // Both ends included.
        engine::Vector2Int CountRange{1, 1};
    };

    /// One weighted entry of the table.
    struct RewardConfig {
        static void Describe(engine::Type<RewardConfig>& type);

        int RewardProb = 0;
        LuckyCloverLut::RewardInfo RewardInfo;

        // A uniform pick from the entry's ids; empty when it has none.
        std::string GetRandRewardId() const;
        int GetCount() const;
    };

    bool UseRegex = false;
    // Hours, minutes, seconds.
    std::vector<int> SpawnIntervalDuration{0, 10, 0};

    engine::TimeSpan SpawnInterval() const;
    const engine::OrderedMap<RewardConfig>& Rewards() const { return _rewardDic; }
    engine::OrderedMap<RewardConfig>& MutableRewards() { return _rewardDic; }

    // One unit of a weighted entry; empty when the table has no entry or the entry no id.
    std::vector<JX::Items::ItemPackUnit> GetReward() const;
    // The entry to give, avoiding seeds while the seed bag is full; none when the table is empty.
    const RewardConfig* GetRandomConfig() const;
    // Weighted by RewardProb: the first entry whose running sum exceeds the roll; with no weight, the first.
    const RewardConfig* GetRandomRewardConfigInternal() const;
    // The same pick for a given roll in 0 up to the weight sum.
    const RewardConfig* PickByRoll(int roll) const;
    static JX::Items::ItemCategory GetRewardCategory(std::string_view id);

private:
    engine::OrderedMap<RewardConfig> _rewardDic;
};

} // namespace MyGame::Farm
