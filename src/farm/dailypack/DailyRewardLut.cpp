/*
 * Draws the daily pack and decides when its page opens. The draw time and the claimed flag live in
 * the save record's daily block: IsNewDay and ShouldPopOut only read them, and the page writes
 * them when it shows or confirms a pack. TryPopOut picks the moment and tells the page whether to
 * draw; the page then calls back for GetNewDailyRewardItemPack. The furniture comes from the
 * catalogue, filtered by the inventory and the shop's current offers.
 */
#include "farm/dailypack/DailyRewardLut.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "farm/dailypack/UIDailyRewardManager.h"
#include "farm/inventory/InventoryManager.h"
#include "framework/helpers/DateTimeExtension.h"
#include "framework/helpers/RoutineExtensions.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/base/TimeUtils.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/dialog/UIDialogManager.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::DailyPack {

using engine::DateTime;
using JX::Items::ItemCategory;
using JX::Items::ItemPackUnit;
using QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase;

namespace {
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

void DailyRewardLut::Describe(engine::Type<DailyRewardLut>& type) {
    type.Base<engine::DataAsset>().Field("_defaultCoinPack", &DailyRewardLut::_defaultCoinPack);
}

std::array<engine::TimeSpan, 1> DailyRewardLut::RefreshTimes() {
    return {engine::TimeSpan::FromHours(4)};
}

JX::Data::UserDailyRewardData* DailyRewardLut::Data() {
    auto& record = JX::Data::GeneralDataManager::Data;
    return record ? &record->UserDailyRewardData : nullptr;
}

bool DailyRewardLut::IsNewDay() {
    const JX::Data::UserDailyRewardData* data = Data();
    if (!data) return false;
    // A missing or unreadable stamp becomes the earliest date, so its next 04:00 has passed and a
    // draw is due. A pack drawn on Monday at 05:00 lasts until Tuesday 04:00; the comparison is
    // strict, so at exactly 04:00 it still stands.
    const DateTime stamp = QVCommon::DateTimeExtension::ToDateTime(data->LastGeneratedDateTime, DateTime::MinValue());
    const std::array<engine::TimeSpan, 1> times = RefreshTimes();
    return JX::Shell::TimeUtils::GetClosestUpdateDateTime(stamp, times) < JX::Shell::GameTimeManager::Now();
}

bool DailyRewardLut::ShouldPopOut() {
    const JX::Data::UserDailyRewardData* data = Data();
    if (!data) return false;
    // The claimed flag belongs to the last pack drawn, so yesterday's claim must not hold back a
    // new day. A pack drawn today but not confirmed is offered again, unchanged.
    return IsNewDay() || !data->HasClaimedToday;
}

void DailyRewardLut::TryPopOut(bool force) {
    // A forced show draws afresh, so it never offers a pack that was claimed already.
    if (force) {
        JX::Shell::MainUI::ShowDailyReward(true);
        return;
    }
    // A scene start may open a guide's line in the same frame, after this: the pack waits for the frame's end, and
    // then for the line to close, rather than covering it.
    auto show = [] {
        // Both checks run when the page is about to open, not when the wait began, so a claim or a
        // passed 04:00 in between counts.
        if (ShouldPopOut()) JX::Shell::MainUI::ShowDailyReward(IsNewDay());
    };
    engine::Ref<JX::Shell::UIDialogManager> dialogue;
    if (JX::Shell::UIDialogManager::HasInstance()) dialogue = JX::Shell::UIDialogManager::Instance();
    if (!dialogue) {
        show();
        return;
    }
    JX::FromBrel::Utils::RoutineExtensions::ExecuteEndOfFrame(*dialogue, [dialogue, show] {
        // The dialogue manager may be gone by the frame's end, so the reference is tested again;
        // in that case nothing opens.
        if (dialogue) dialogue->WhenIdle(show);
    });
}

std::vector<ItemPackUnit> DailyRewardLut::GetNewDailyRewardItemPack() const {
    std::vector<ItemPackUnit> pack{_defaultCoinPack};
    if (std::optional<ItemPackUnit> furniture = GetFurniturePack()) pack.push_back(*furniture);
    return pack;
}

// Owned walls and floors are dropped outright, while other owned pieces stay as a fallback. With
// an owned chair, an owned wall, a lamp on offer in the shop and a new table, all of them base
// pack shop pieces, the first filter keeps chair and table and the second only the table. Once the
// table is owned too, both chair and table are returned.
std::vector<std::string> DailyRewardLut::FurnitureCandidates() {
    using MyGame::Inventory::InventoryManager;
    std::vector<std::string> owned;
    std::vector<std::string> ownedWallsAndFloors;
    for (const InventoryManager::Row& row : InventoryManager::CachedInventoryData()) {
        owned.push_back(row.ID);
        const std::string category = InventoryManager::GetFurnitureCategory(row);
        if (category == HouseDesignerDatabase::CategoryWall || category == HouseDesignerDatabase::CategoryFloor)
            ownedWallsAndFloors.push_back(row.ID);
    }
    std::vector<std::string> onOffer;
    if (const auto& record = JX::Data::GeneralDataManager::Data)
        for (const auto& selling : record->UserShopData.SellingFurnitureList)
            onOffer.push_back(selling.Name);

    std::vector<std::string> all;
    for (const auto& piece : HouseDesignerDatabase::Instance().AllFurniture()) {
        if (piece.Pack != HouseDesignerDatabase::BasePack || !piece.InShop) continue;
        if (Contains(ownedWallsAndFloors, piece.ResourcePath) || Contains(onOffer, piece.ResourcePath)) continue;
        all.push_back(piece.ResourcePath);
    }
    std::vector<std::string> neverOwned;
    std::copy_if(all.begin(), all.end(), std::back_inserter(neverOwned),
                 [&](const std::string& id) { return !Contains(owned, id); });
    return neverOwned.empty() ? all : neverOwned;
}

std::optional<ItemPackUnit> DailyRewardLut::GetFurniturePack() const {
    const std::vector<std::string> pool = FurnitureCandidates();
    if (pool.empty()) {
        engine::Log::Warning("{}: no furniture is left to draw; the pack holds coins only", ClassName);
        return std::nullopt;
    }
    const int r = engine::Random::Range(0, DrawRange);
    // The remainder maps the roll into the pool: with 3 candidates a roll of 10 gives index 1. The
    // empty pool has to be turned away first, or this would divide by zero.
    return ItemPackUnit(ItemCategory::Furniture, pool[static_cast<size_t>(r) % pool.size()], 1);
}

void DailyRewardLut::Test() const {
    std::map<std::string, int> perCategory;
    HouseDesignerDatabase& catalogue = HouseDesignerDatabase::Instance();
    for (int i = 0; i < 1000; ++i) {
        std::optional<ItemPackUnit> unit = GetFurniturePack();
        if (!unit) continue;
        engine::Log::Debug("{}", unit->ItemId);
        const auto* piece = catalogue.GetRef(unit->ItemId);
        // A piece the catalogue does not find is counted under an empty category name. The draws
        // touch neither the record nor the inventory.
        ++perCategory[piece ? piece->Category : std::string()];
    }
    std::string text;
    for (const auto& [category, count] : perCategory)
        text += category + ": " + std::to_string(count) + "\n";
    engine::Log::Debug("{}", text);
}

} // namespace MyGame::DailyPack

ENGINE_REGISTER(MyGame::DailyPack::DailyRewardLut)
