/*
 * Turns a weighted reward table into one concrete reward, and the configured duration into the
 * clovers' growth interval. GetReward drives the draw: GetRandomConfig settles on an entry,
 * redrawing while the seed bag is full, GetRandomRewardConfigInternal makes a roll, and PickByRoll
 * maps that roll onto an entry. The id and the count are then drawn from the entry itself. The
 * table is only read along the way, and an empty one ends the draw early with no reward.
 */
#include "farm/clovers/LuckyCloverLut.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "farm/inventory/InventoryManager.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "scene/kernel/GameLogger.h"
#include "shell/items/DropDownStrings.h"

namespace MyGame::Farm {

using JX::Items::ItemCategory;

void LuckyCloverLut::Describe(engine::Type<LuckyCloverLut>& type) {
    type.Field("UseRegex", &LuckyCloverLut::UseRegex)
        .Field("SpawnIntervalDuration", &LuckyCloverLut::SpawnIntervalDuration)
        .Field("_rewardDic", &LuckyCloverLut::_rewardDic);
}

void LuckyCloverLut::RewardInfo::Describe(engine::Type<RewardInfo>& type) {
    type.Field("RewardId", &RewardInfo::RewardId)
        .Field("IsRandomCount", &RewardInfo::IsRandomCount)
        .Field("Count", &RewardInfo::Count)
        .Field("CountRange", &RewardInfo::CountRange);
}

void LuckyCloverLut::RewardConfig::Describe(engine::Type<RewardConfig>& type) {
    type.Field("RewardProb", &RewardConfig::RewardProb).Field("RewardInfo", &RewardConfig::RewardInfo);
}

std::string LuckyCloverLut::RewardConfig::GetRandRewardId() const {
    const std::vector<std::string>& ids = RewardInfo.RewardId;
    if (ids.empty()) return {};
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

// A range of 2 to 5 asks the engine for Range(2, 6) and gives 2, 3, 4 or 5; a reversed range of 4
// to 1 gives 4.
int LuckyCloverLut::RewardConfig::GetCount() const {
    if (!RewardInfo.IsRandomCount) return RewardInfo.Count;
    const engine::Vector2Int range = RewardInfo.CountRange;
    // Both ends count; the engine's integer range leaves out its upper end.
    if (range.y <= range.x) return range.x;
    return engine::Random::Range(range.x, range.y + 1);
}

// Missing parts count as zero, so {1, 30} is an hour and a half; entries past the third are
// ignored.
engine::TimeSpan LuckyCloverLut::SpawnInterval() const {
    const auto part = [&](size_t i) { return i < SpawnIntervalDuration.size() ? SpawnIntervalDuration[i] : 0; };
    return QVCommon::TimeSpanExtension::ToTimeSpan(part(0), part(1), part(2));
}

// With weights 5, 0 and 15 the running sums are 5, 5 and 20: rolls 0 to 4 take the first entry,
// rolls 5 to 19 the third, and the zero weight is passed over.
const LuckyCloverLut::RewardConfig* LuckyCloverLut::PickByRoll(int roll) const {
    if (_rewardDic.Empty()) return nullptr;
    long long sum = 0;
    for (const auto& [name, config] : _rewardDic) {
        sum += std::max(config.RewardProb, 0);
        if (sum > roll) return &config;
    }
    // No weight at all: the first entry.
    return &_rewardDic.begin()->second;
}

// Weights must be totalled just as PickByRoll sums them, negative ones as zero, or the range of
// the roll would not match its running sums.
const LuckyCloverLut::RewardConfig* LuckyCloverLut::GetRandomRewardConfigInternal() const {
    long long total = 0;
    for (const auto& [name, config] : _rewardDic)
        total += std::max(config.RewardProb, 0);
    // The sum is kept in 64 bits and capped here, so large weights cannot overflow the integer
    // bound of the roll.
    const int bound = static_cast<int>(std::min<long long>(total, INT32_MAX));
    return PickByRoll(engine::Random::Range(0, bound));
}

const LuckyCloverLut::RewardConfig* LuckyCloverLut::GetRandomConfig() const {
    if (MyGame::Inventory::InventoryManager::IsSeedBagFull()) {
        // After 101 seed draws in a row the loop gives up and the unconditional pick below stands,
        // so a table of nothing but seeds still yields an entry.
        for (int attempt = 1; attempt <= 101; ++attempt) {
            const RewardConfig* config = GetRandomRewardConfigInternal();
            if (!config) return nullptr;
            if (GetRewardCategory(config->GetRandRewardId()) != ItemCategory::Seed) return config;
            QV::Brel::Core::GameLogger::Log("LuckyCloverLut",
                                            fmt::format("trying to get not seed item times : {}", attempt));
        }
    }
    return GetRandomRewardConfigInternal();
}

std::vector<JX::Items::ItemPackUnit> LuckyCloverLut::GetReward() const {
    const RewardConfig* config = GetRandomConfig();
    if (!config) return {};
    std::string id = config->GetRandRewardId();
    if (id.empty()) return {};
    // Looked up before the id is moved into the unit below, and from the same draw, so category
    // and id agree.
    const ItemCategory category = GetRewardCategory(id);
    return {JX::Items::ItemPackUnit(category, std::move(id), config->GetCount())};
}

// The lists are searched in a fixed order, so an id found in several takes the first match. An id
// in none is Unknown, which GetRandomConfig accepts as not a seed.
ItemCategory LuckyCloverLut::GetRewardCategory(std::string_view id) {
    const auto contains = [&](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (contains(JX::Items::DropDownStrings::CurrencyIds())) return ItemCategory::Currency;
    if (contains(JX::Items::DropDownStrings::FurnitureIds())) return ItemCategory::Furniture;
    if (contains(JX::Items::DropDownStrings::PlantsIds())) return ItemCategory::Seed;
    return ItemCategory::Unknown;
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::LuckyCloverLut)
ENGINE_REGISTER(MyGame::Farm::LuckyCloverLut::RewardInfo)
ENGINE_REGISTER(MyGame::Farm::LuckyCloverLut::RewardConfig)
