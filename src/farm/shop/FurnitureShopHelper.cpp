/*
 * Decides what the furniture shop sells and keeps it in the shop block of the save record. A
 * request for the offers first checks the stamp of the last draw; when a restock is due or forced,
 * a new set is generated, saved with a new stamp and then loaded from the record. The list and the
 * on-sale offer share that one stamp but follow different clocks, so generating must come before
 * saving. Name lists used while drawing are borrowed from ListPool and handed back at the end.
 */
#include "farm/shop/FurnitureShopHelper.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/time/Clock.h"
#include "farm/inventory/InventoryManager.h"
#include "framework/helpers/DateTimeExtension.h"
#include "framework/pool/PoolExtensions.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "scene/kernel/GameLogger.h"
#include "shell/base/TimeUtils.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::Shop {

using engine::DateTime;
using JX::FromBrel::Utils::ListPool;
using JX::Shell::GameTimeManager;
using QV::Brel::Core::GameLogger;
using QV::Brel::Kivo::HouseDesigner::FurnitureReference;
using QV::Brel::Kivo::HouseDesigner::FurnitureReferenceType;
using QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase;

namespace {

JX::Data::UserShopData* ShopData() {
    auto& record = JX::Data::GeneralDataManager::Data;
    return record ? &record->UserShopData : nullptr;
}

DateTime ReadStamp(const JX::Data::UserShopData& shop) {
    return QVCommon::DateTimeExtension::ToDateTime(shop.LastFurnitureShopRefreshUtcDateTime);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// Up to `count` distinct names of `pool`, drawn uniformly (modulo 1000) and appended to `chosen` in drawing order;
// never more than the distinct names not chosen yet, so a short pool cannot keep the draw waiting.
void DrawDistinct(const std::vector<std::string>& pool, size_t count, std::vector<std::string>& chosen,
                  const std::string& excluded = {}) {
    if (pool.empty()) return;
    std::vector<std::string> open = ListPool<std::string>::Get();
    // This test has to match the one in the drawing loop: if it counted a name the loop refuses,
    // the target could not be reached and the loop would not end.
    for (const std::string& name : pool)
        if (!Contains(chosen, name) && !Contains(open, name) && (excluded.empty() || name != excluded))
            open.push_back(name);
    // With 2 names chosen, 8 wanted and 5 open, the target is 2 + 5 = 7; with 20 open it is 10.
    const size_t target = chosen.size() + std::min(count, open.size());
    ListPool<std::string>::Release(open);
    while (chosen.size() < target) {
        const std::string& name = pool[static_cast<size_t>(engine::Random::Range(0, 1000)) % pool.size()];
        if (!Contains(chosen, name) && (excluded.empty() || name != excluded)) chosen.push_back(name);
    }
}

} // namespace

FurnitureShopHelper::Offers FurnitureShopHelper::LoadSellingFurnitureLists() {
    static std::vector<Data::SellingFurniture> none;
    JX::Data::UserShopData* shop = ShopData();
    if (!shop) {
        // The list is shared between calls and handed out as writable, so it is emptied each time.
        none.clear();
        return {&none, nullptr};
    }
    // Pointers into the record: the next save or a change of record makes them stale, so callers
    // should fetch them again rather than keep them.
    return {&shop->SellingFurnitureList, shop->OnSaleSellingFurniture ? &*shop->OnSaleSellingFurniture : nullptr};
}

FurnitureShopHelper::Offers FurnitureShopHelper::GetSellingFurnitureListAndOnSale(bool forceRefresh) {
    // Without a record there is nowhere to save a draw, so even a forced request gets the empty
    // list.
    if (!ShopData() || (!forceRefresh && !ShouldGenerateNewSellingFurnitureList())) return LoadSellingFurnitureLists();
    // Generating reads the old stamp to see whether the on-sale offer has run out; saving first
    // would overwrite it and the offer would look fresh.
    auto [list, onSale] = GenerateSellingFurnitureList();
    SaveSellingFurnitureList(std::move(list), std::move(onSale));
    return LoadSellingFurnitureLists();
}

void FurnitureShopHelper::SaveSellingFurnitureList(std::vector<Data::SellingFurniture> list,
                                                   std::optional<Data::SellingFurniture> onSale) {
    JX::Data::UserShopData* shop = ShopData();
    if (!shop) return;
    shop->LastFurnitureShopRefreshUtcDateTime = QVCommon::DateTimeExtension::ToFormatString(GameTimeManager::UtcNow());
    shop->SellingFurnitureList = std::move(list);
    shop->OnSaleSellingFurniture = std::move(onSale);
    GameLogger::Log(ClassName, "set next furniture shop refresh time to " + shop->LastFurnitureShopRefreshUtcDateTime);
}

DateTime FurnitureShopHelper::GetNextTargetRefreshDateTime() {
    const JX::Data::UserShopData* shop = ShopData();
    // No shop means no restock, so the target lies as far off as a date can.
    if (!shop) return DateTime::MaxValue();
    return ReadStamp(*shop) + RefreshInterval();
}

bool FurnitureShopHelper::ShouldGenerateNewSellingFurnitureList() {
    const JX::Data::UserShopData* shop = ShopData();
    if (!shop) return false;
    // An unreadable stamp reads as the largest date, after which no restock would ever come: such a shop is due.
    if (ReadStamp(*shop) == DateTime::MaxValue()) return true;
    // A stamp of 10:00 gives a target of 12:00; the shop is due only after that moment, not at it.
    return GetNextTargetRefreshDateTime() < GameTimeManager::UtcNow();
}

bool FurnitureShopHelper::ShouldGenerateNewOnSellingFurniture() {
    const JX::Data::UserShopData* shop = ShopData();
    if (!shop) return false;
    const DateTime stamp = ReadStamp(*shop);
    if (stamp == DateTime::MaxValue()) return true;
    // The smallest date stays the smallest in any zone, since zone changes saturate.
    const DateTime local = stamp.ToLocalTime(engine::Clock::Zone());
    const std::array<engine::TimeSpan, 1> times = OnSaleRefreshTimes();
    // Uses local game time, unlike the two-hour restock: drawn at 03:30 and checked at 05:30, a
    // 04:00 has passed and the offer is renewed; drawn at 05:00 and checked at 07:00, it stays.
    return JX::Shell::TimeUtils::GetClosestUpdateDateTime(local, times) < GameTimeManager::Now();
}

std::pair<std::vector<Data::SellingFurniture>, std::optional<Data::SellingFurniture>>
FurnitureShopHelper::GenerateSellingFurnitureList() {
    const std::vector<FurnitureReference>& catalogue = HouseDesignerDatabase::Instance().AllFurniture();

    std::vector<std::string> stock = ListPool<std::string>::Get();
    for (const FurnitureReference& ref : catalogue)
        if (ref.InShop && ref.ReferenceType != FurnitureReferenceType::Pattern) stock.push_back(ref.ResourcePath);

    std::optional<Data::SellingFurniture> onSale;
    // Starts from a copy of the saved offer, so a list restock alone carries it over unchanged.
    if (const JX::Data::UserShopData* shop = ShopData()) onSale = shop->OnSaleSellingFurniture;
    if (ShouldGenerateNewOnSellingFurniture()) {
        onSale.reset();
        // An empty stock leaves no on-sale offer at all, and avoids a modulo by zero.
        if (!stock.empty())
            onSale = Data::SellingFurniture{stock[static_cast<size_t>(engine::Random::Range(0, 1000)) % stock.size()]};
    }

    std::vector<std::string> owned = ListPool<std::string>::Get();
    // Inventory IDs are compared with the catalogue's resource paths below, which is how an owned
    // wall or floor is told apart.
    for (const Inventory::InventoryManager::Row& row : Inventory::InventoryManager::CachedInventoryData())
        owned.push_back(row.ID);
    std::vector<std::string> walls = ListPool<std::string>::Get();
    std::vector<std::string> floors = ListPool<std::string>::Get();
    for (const FurnitureReference& ref : catalogue) {
        if (!ref.InShop) continue;
        if (ref.Category == HouseDesignerDatabase::CategoryWall && !Contains(owned, ref.ResourcePath))
            walls.push_back(ref.ResourcePath);
        else if (ref.Category == HouseDesignerDatabase::CategoryFloor && !Contains(owned, ref.ResourcePath))
            floors.push_back(ref.ResourcePath);
    }

    size_t wallCount = 0;
    size_t floorCount = 0;
    // One of each if the player lacks both kinds, otherwise two of the kind still lacking. If
    // neither is lacking, the last branch asks for two floors from an empty pool, and DrawDistinct
    // adds nothing.
    if (!walls.empty() && !floors.empty()) {
        wallCount = 1;
        floorCount = 1;
    } else if (!walls.empty()) {
        wallCount = 2;
    } else {
        floorCount = 2;
    }
    std::vector<std::string> chosenWalls = ListPool<std::string>::Get();
    std::vector<std::string> chosenFloors = ListPool<std::string>::Get();
    DrawDistinct(walls, wallCount, chosenWalls);
    DrawDistinct(floors, floorCount, chosenFloors);

    std::vector<std::string> names = ListPool<std::string>::Get();
    names.insert(names.end(), chosenWalls.begin(), chosenWalls.end());
    for (const std::string& floor : chosenFloors)
        if (!Contains(names, floor)) names.push_back(floor);
    // Fills up to ten: after a wall and a floor 8 more are drawn, with neither 10. The stock is
    // not filtered by ownership, so owned pieces can turn up here; the on-sale piece is kept out
    // of these draws.
    if (names.size() < SellingFurnitureCount)
        DrawDistinct(stock, SellingFurnitureCount - names.size(), names, onSale ? onSale->Name : std::string());
    // Puts the walls and floors drawn first at the end: with one of each and 8 others, the floor
    // lands at index 8 and the wall at index 9.
    std::ranges::reverse(names);

    std::vector<Data::SellingFurniture> list;
    list.reserve(names.size());
    for (const std::string& name : names)
        list.push_back(Data::SellingFurniture{name});

    // Safe to release only now, since the result holds its own copies of the names.
    for (auto* pooled : {&stock, &owned, &walls, &floors, &chosenWalls, &chosenFloors, &names})
        ListPool<std::string>::Release(*pooled);
    return {std::move(list), std::move(onSale)};
}

} // namespace MyGame::Shop
