/*
 * Reads and edits the item rows and seed entries of the loaded player record. Operations reach the
 * lists through `Pack`, through the list accessors that fall back to an empty list, or straight
 * from the record, and search them one by one. Reward packs are split by category and end in
 * `Add`, `AddSeed` or the wallet. Furniture that arrives with a badge also goes through
 * NotificationBadgeHelper and the message center. The pointers handed out lead into vectors, so
 * adding or removing an entry can leave them dangling.
 */
#include "farm/inventory/InventoryManager.h"

#include <algorithm>

#include "engine/reflect/Registry.h"
#include "farm/inventory/NotificationBadgeHelper.h"
#include "farm/wallet/PurchasingManager.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "scene/database/BrelNSS.h"
#include "scene/kernel/GameLogger.h"
#include "scene/saveable/Guid.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/data/GeneralSaveDataRow.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Inventory {

using JX::Items::ItemCategory;
using QV::Brel::Core::GameLogger;
using QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase;

namespace {
// Each call without a record logs an error, so the lookups that may answer null test the record
// themselves instead of coming through here.
JX::Data::UserInventoryPackData* Pack() {
    auto& data = JX::Data::GeneralDataManager::Data;
    if (!data) {
        GameLogger::LogError(InventoryManager::ClassName, "The inventory was used before the player record was loaded");
        return nullptr;
    }
    return &data->UserInventoryPackData;
}

// What an unloaded record reads as; handed out only as empty lists.
JX::Data::UserInventoryPackData& EmptyPack() {
    static JX::Data::UserInventoryPackData empty;
    // The one static object is shared by all callers and emptied again on each call, so anything
    // written to it earlier does not show up as owned items.
    empty = {};
    return empty;
}

// Gives a pointer to the first match inside the list itself, or null, so that callers can edit the
// entry in place.
template <class List, class Pred>
auto* FindIn(List& list, Pred pred) {
    const auto found = std::find_if(list.begin(), list.end(), pred);
    return found == list.end() ? nullptr : &*found;
}
} // namespace

void InventoryManager::Describe(engine::Type<InventoryManager>& type) {
    type.Base<engine::DataAsset>()
        .Field("DefaultInventoryData", &InventoryManager::DefaultInventoryData)
        .Field("DefaultSeedInventoryData", &InventoryManager::DefaultSeedInventoryData)
        .Field("_fakeDeliveryData", &InventoryManager::_fakeDeliveryData)
        .Field("CachedInventoryDataSef", &InventoryManager::CachedInventoryDataSef);
}

std::vector<InventoryManager::Row>& InventoryManager::CachedInventoryData() {
    JX::Data::UserInventoryPackData* pack = Pack();
    return pack ? pack->InventoryData : EmptyPack().InventoryData;
}

std::vector<InventoryManager::Seed>& InventoryManager::CachedSeedData() {
    JX::Data::UserInventoryPackData* pack = Pack();
    return pack ? pack->SeedData : EmptyPack().SeedData;
}

// Raises the owned and the available count by the same amount, so pieces already placed stay
// accounted for: a row with 5 owned and 2 available becomes 8 and 5 when 3 are added.
void InventoryManager::Add(const std::string& inventoryID, int count, ItemCategory category, bool withNewBadgeNotify) {
    JX::Data::UserInventoryPackData* pack = Pack();
    if (!pack) return;
    const std::int64_t now = JX::Shell::GameTimeManager::UtcNow().Ticks();
    Row* row = FindIn(pack->InventoryData, [&](const Row& r) { return r.ID == inventoryID; });
    if (row) {
        row->Cnt += count;
        row->AvailableCount += count;
        row->LastGetTime = now;
        row->IsNew = row->IsNew || withNewBadgeNotify;
    } else {
        Row added;
        added.ID = inventoryID;
        added.Cnt = count;
        added.AvailableCount = count;
        added.IsNew = withNewBadgeNotify;
        added.LastGetTime = now;
        pack->InventoryData.push_back(std::move(added));
        // `push_back` may move every row, so the pointer is taken from the vector only after it.
        row = &pack->InventoryData.back();
    }
    // Seeds, currencies and furniture added without a badge stop here, with only the row changed.
    if (category != ItemCategory::Furniture || !withNewBadgeNotify) return;
    JX::Data::GeneralDataManager::Data->UserNotificationData.JustGotNewFurniture = true;
    NotificationBadgeHelper::MarkFurnitureCategory(GetFurnitureCategory(*row), true);
    // Sent last, so that receivers find the flag and the category already in the record.
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::OnGetNewFurniture);
}

// Returns null without logging when no record is loaded; callers that treat a missing row as an
// error log it themselves.
InventoryManager::Row* InventoryManager::GetInventoryData(std::string_view inventoryID) {
    if (!JX::Data::GeneralDataManager::Data) return nullptr;
    return FindIn(JX::Data::GeneralDataManager::Data->UserInventoryPackData.InventoryData,
                  [&](const Row& r) { return r.ID == inventoryID; });
}

std::vector<InventoryManager::Row*> InventoryManager::GetFurnitureInventories() {
    std::vector<Row*> rows;
    // The loop variable must stay a reference: the pointers have to lead to the record's own rows,
    // not to copies that end with the loop.
    for (Row& row : CachedInventoryData())
        rows.push_back(&row);
    return rows;
}

// A row's id is also its catalogue key: the pack and whole-catalogue additions store a piece's
// ResourcePath as the id, and the same id is looked up here.
std::string InventoryManager::GetFurnitureCategory(const Row& row) {
    const auto* ref = HouseDesignerDatabase::Instance().GetRef(row.ID);
    if (!ref) {
        GameLogger::LogError(ClassName, "The catalogue has no piece " + row.ID);
        return {};
    }
    return ref->Category;
}

// Units are applied in order, and repeated ids build up: two furniture units of the same new piece
// with counts 1 and 2 leave one row with 3.
void InventoryManager::AddPack(const std::vector<JX::Items::ItemPackUnit>& units, bool changeVisual) {
    for (const JX::Items::ItemPackUnit& unit : units)
        AddPackUnitToInventory(unit, changeVisual);
}

void InventoryManager::AddPackUnitToInventory(const JX::Items::ItemPackUnit& unit, bool changeVisual) {
    using MyGame::Wallet::PriceType;
    switch (unit.ItemCategory) {
    case ItemCategory::Currency:
        // Only the wallet receives `changeVisual`; the furniture and seed cases do not use it.
        if (unit.ItemId == "AdCoupon")
            MyGame::Wallet::PurchasingManager::AddCurrency({PriceType::AdCoupon, unit.Count}, changeVisual);
        else if (unit.ItemId == "Coin")
            MyGame::Wallet::PurchasingManager::AddCurrency({PriceType::Coin, unit.Count}, changeVisual);
        break;
    case ItemCategory::Furniture: Add(unit.ItemId, unit.Count, ItemCategory::Furniture, true); break;
    case ItemCategory::Seed: AddSeed(unit.ItemId, false); break;
    default: break;
    }
}

// Two seeds of the same name become two entries with different ids, so one can be consumed without
// touching the other.
void InventoryManager::AddSeed(const std::string& seedName, bool isSeedBag) {
    AddOrUpdateSeedData({QV::Brel::Core::Database::Guid::NewGuid().ToString(), seedName, isSeedBag});
}

// Appends without searching the list, so the caller must bring a Guid not yet in it; the lookups
// stop at the first match.
void InventoryManager::AddOrUpdateSeedData(const Seed& data) {
    if (JX::Data::UserInventoryPackData* pack = Pack()) pack->SeedData.push_back(data);
}

bool InventoryManager::IsSeedBagFull() {
    // With the capacity of 21, 20 entries are not full and 21 are. Each entry counts, whether or
    // not it came from a seed bag.
    return static_cast<int>(CachedSeedData().size()) > SeedInventoryCapacity - 1;
}

void InventoryManager::ConsumeSeed(std::string_view guid) {
    JX::Data::UserInventoryPackData* pack = Pack();
    if (!pack) return;
    auto& seeds = pack->SeedData;
    const auto found = std::find_if(seeds.begin(), seeds.end(), [&](const Seed& s) { return s.Guid == guid; });
    if (found == seeds.end()) {
        // `guid` may view the string inside the entry itself, so it is read here, where nothing
        // was erased, and must not be read after the erase below.
        GameLogger::LogError(ClassName, "Seed data not found for " + std::string(guid));
        return;
    }
    seeds.erase(found);
}

// The pointer leads into the seed entry and dies with it; copy the name before consuming the seed,
// as PlantLand does.
const std::string* InventoryManager::GetSeedName(std::string_view guid) {
    const Seed* seed = GetSeedData(guid);
    return seed ? &seed->SeedName : nullptr;
}

InventoryManager::Seed* InventoryManager::GetSeedData(std::string_view guid) {
    if (!JX::Data::GeneralDataManager::Data) return nullptr;
    return FindIn(JX::Data::GeneralDataManager::Data->UserInventoryPackData.SeedData,
                  [&](const Seed& s) { return s.Guid == guid; });
}

// One entry is one seed, so the number of entries with this name is the number owned.
int InventoryManager::GetSeedCount(std::string_view seedName) {
    const auto& seeds = CachedSeedData();
    return static_cast<int>(
        std::count_if(seeds.begin(), seeds.end(), [&](const Seed& s) { return s.SeedName == seedName; }));
}

// The pointers lead into this asset's own delivery list, not into the player record; building the
// queue gives the player nothing.
std::deque<InventoryManager::Row*> InventoryManager::GetNewDeliveryItems() {
    std::deque<Row*> queue;
    for (Row& row : _fakeDeliveryData)
        queue.push_back(&row);
    return queue;
}

// A piece already owned gains one more instead of being skipped, so calling this twice adds the
// pack twice.
void InventoryManager::AddFurniturePackToData(const std::string& pack) {
    for (const auto& ref : HouseDesignerDatabase::Instance().GetAllFurnitureRefByPack(pack))
        Add(ref.ResourcePath, 1, ItemCategory::Furniture, false);
}

void InventoryManager::SimulateGetAllFurniture() {
    for (const auto& ref : HouseDesignerDatabase::Instance().AllFurniture())
        Add(ref.ResourcePath, 1, ItemCategory::Furniture, false);
}

// Takes a snapshot: later changes to the record do not show in the copy until this is called
// again.
void InventoryManager::sync() {
    CachedInventoryDataSef = CachedInventoryData();
}

// Fills the inspection copy from the stored row instead of the live record, which stays untouched.
// Without a database or a stored row the copy keeps its contents.
void InventoryManager::syncFromDB() {
    auto* db = QV::Brel::Core::Database::BrelNSS::UserDB();
    if (!db) return;
    const auto row = db->GetGeneralDBSaveData(JX::Data::GeneralSaveDataRow::UserDataType);
    if (!row) return;
    try {
        CachedInventoryDataSef = JX::Data::GeneralSaveDataRow::Read(*row).UserInventoryPackData.InventoryData;
    } catch (const std::exception& error) {
        // When reading throws, the assignment has not happened, so the earlier copy survives.
        GameLogger::LogException(error);
    }
}

} // namespace MyGame::Inventory

ENGINE_REGISTER(MyGame::Inventory::InventoryManager)
