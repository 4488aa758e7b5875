#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time/TimeSpan.h"
#include "framework/kernel/SingleDataAsset.h"
#include "shell/items/ItemPack.h"

namespace JX::Data {
struct UserDailyRewardData;
}

namespace MyGame::DailyPack {

/// The daily reward pack: a fixed coin unit and one piece of furniture, drawn anew at the first 04:00 local game
/// time after the last draw, preferring pieces the player has never owned.
class DailyRewardLut : public JX::FromBrel::Utils::SingleDataAsset<DailyRewardLut> {
public:
    static void Describe(engine::Type<DailyRewardLut>& type);

    static constexpr std::string_view ClassName = "DailyRewardLut";
    // The furniture draw takes a uniform integer below this, modulo the candidates.
    static constexpr int DrawRange = 10000;

    static std::array<engine::TimeSpan, 1> RefreshTimes();
    // The record's daily block; none while no record is loaded.
    static JX::Data::UserDailyRewardData* Data();

    // True when no pack was drawn yet or its stamp does not read.
    static bool IsNewDay();
    static bool ShouldPopOut();
    // Opens the page when due, or always when `force`; a new day draws a new pack.
    static void TryPopOut(bool force = false);

    // The coin unit, then the furniture draw when there is any candidate.
    std::vector<JX::Items::ItemPackUnit> GetNewDailyRewardItemPack() const;
    // None when no candidate is left.
    std::optional<JX::Items::ItemPackUnit> GetFurniturePack() const;
    // The candidates of the draw, in catalogue order: never-owned pieces when there are any, else owned ones.
    static std::vector<std::string> FurnitureCandidates();
    // A tuning aid: logs a thousand draws and the count per catalogue category.
    void Test() const;

    JX::Items::ItemPackUnit DefaultCoinPack() const { return _defaultCoinPack; }

private:
    JX::Items::ItemPackUnit _defaultCoinPack{JX::Items::ItemCategory::Currency, "Coin", 200};
};

} // namespace MyGame::DailyPack
