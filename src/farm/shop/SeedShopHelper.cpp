/*
 * Keeps the seed shop's offers in the save record and decides when to replace them.
 * GetSellingSeedList is the way in: while the stamp is fresh it returns the saved list, topped up
 * with newly collected plants if there is room; otherwise it marks the old offers as seen, draws a
 * new list, saves it and stamps the time, in that order. Without a save record, reads give an
 * empty list and writes do nothing.
 */
#include "farm/shop/SeedShopHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/vector/VectorSprite.h"
#include "farm/collection/CollectionManager.h"
#include "farm/plants/PlantLut.h"
#include "framework/helpers/DateTimeExtension.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::Shop {

using engine::DateTime;
using QV::Brel::Core::GameLogger;

namespace {

// Points into the live record, so a write through it changes the save data; null while there is no
// record.
JX::Data::UserShopData* ShopData() {
    auto& record = JX::Data::GeneralDataManager::Data;
    return record ? &record->UserShopData : nullptr;
}

// Strings of different length are unequal. tolower needs the unsigned char, since negative values
// are undefined for it.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool HasOffer(const std::vector<Data::SellingSeedData>& list, std::string_view name) {
    return std::ranges::any_of(list, [&](const Data::SellingSeedData& s) { return s.Name == name; });
}

// A collected plant that the table no longer holds cannot be sold; its record stays as it is.
bool IsKnownPlant(std::string_view name) {
    if (Farm::PlantLut::Instance().FindConfig(name)) return true;
    GameLogger::LogError(SeedShopHelper::ClassName, "PlantLut does not contain " + std::string(name));
    return false;
}

} // namespace

std::vector<Data::SellingSeedData>& SeedShopHelper::GetLastGeneratedSeedList() {
    // Gives callers something to refer to when there is no record. It is shared, so it is cleared
    // on each such call to drop whatever an earlier caller put in.
    static std::vector<Data::SellingSeedData> none;
    JX::Data::UserShopData* shop = ShopData();
    if (!shop) {
        none.clear();
        return none;
    }
    return shop->SellingSeedList;
}

void SeedShopHelper::SetLastGeneratedSeedList(std::vector<Data::SellingSeedData> list) {
    // The vector object stays in place, so references to the list remain good, but pointers to its
    // old offers, such as those from FindOffer, do not.
    if (JX::Data::UserShopData* shop = ShopData()) shop->SellingSeedList = std::move(list);
}

std::vector<Data::SellingSeedData>& SeedShopHelper::GetSellingSeedList(bool forceRefresh) {
    std::vector<Data::SellingSeedData>& seeds = GetLastGeneratedSeedList();
    if (!ShopData()) return seeds;
    if (!forceRefresh && !HasPassedRefreshTime()) {
        // Two or fewer offers means there is room below the limit of three.
        if (seeds.size() <= 2) TryAddNewCollectedPlantToSellingList(seeds);
        return seeds;
    }
    GameLogger::Log(ClassName, "New day, generate new seed list");
    // This has to precede the save below: seeds refers to the record's own list, which will then
    // hold the new offers. Clearing IsNew also keeps these plants out of later top-ups.
    for (const Data::SellingSeedData& old : seeds)
        MarkSeedHasBeenChecked(old.Name);
    SetLastGeneratedSeedList(GenerateSeedsList(SellingSeedCategoryCount));
    // Without a new stamp the shop would stay due and every call would draw again.
    MarkRefreshDateTime();
    return GetLastGeneratedSeedList();
}

void SeedShopHelper::MarkRefreshDateTime() {
    JX::Data::UserShopData* shop = ShopData();
    if (!shop) return;
    shop->LastSeedShopRefreshDateTime =
        QVCommon::DateTimeExtension::ToFormatString(JX::Shell::GameTimeManager::UtcNow());
    GameLogger::Log(ClassName, "set next seed shop refresh time to " + shop->LastSeedShopRefreshDateTime);
}

DateTime SeedShopHelper::GetNextTargetRefreshDateTime() {
    const JX::Data::UserShopData* shop = ShopData();
    if (!shop) return DateTime::MaxValue();
    // Sums saturate, so an unreadable stamp (the largest date) stays the largest date.
    return QVCommon::DateTimeExtension::ToDateTime(shop->LastSeedShopRefreshDateTime) + RefreshInterval();
}

// The comparison is strict: a stamp of 08:00 gives a target of 12:00, and the shop is due only
// once the clock is past 12:00.
bool SeedShopHelper::HasPassedRefreshTime() {
    const JX::Data::UserShopData* shop = ShopData();
    if (!shop) return false;
    // An unreadable stamp reads as the largest date, after which no restock would ever come: such a shop is due.
    if (QVCommon::DateTimeExtension::ToDateTime(shop->LastSeedShopRefreshDateTime) == DateTime::MaxValue()) return true;
    return GetNextTargetRefreshDateTime() < JX::Shell::GameTimeManager::UtcNow();
}

void SeedShopHelper::MarkSeedHasBeenChecked(std::string_view seedName) {
    if (Data::CollectionData* record = Farm::CollectionManager::Instance().GetCollection(seedName))
        record->IsNew = false;
}

// The pointer leads into the saved vector, so adding an offer or restocking can invalidate it;
// look the offer up again afterwards.
Data::SellingSeedData* SeedShopHelper::FindOffer(std::string_view plantName) {
    for (Data::SellingSeedData& offer : GetLastGeneratedSeedList())
        if (offer.Name == plantName) return &offer;
    return nullptr;
}

bool SeedShopHelper::HasSeedBeenSoldOut(std::string_view plantName) {
    const Data::SellingSeedData* offer = FindOffer(plantName);
    return offer && offer->AvailableCount <= 0;
}

// The table check ignores case, but the duplicate check is exact, and the name is added in the
// caller's spelling.
void SeedShopHelper::AddPlantToAvailablePlantNames(std::vector<std::string>& names, std::string_view plantName) {
    const std::vector<std::string> tableNames = Farm::PlantLut::Instance().PlantNames();
    const bool inTable =
        std::ranges::any_of(tableNames, [&](const std::string& n) { return SameIgnoringCase(n, plantName); });
    if (!inTable) {
        GameLogger::LogError(ClassName, "PlantLut does not contain " + std::string(plantName));
        return;
    }
    if (std::ranges::find(names, plantName) == names.end()) names.emplace_back(plantName);
}

void SeedShopHelper::TryAddDefaultAvailablePlantNames(std::vector<std::string>& names) {
    for (std::string_view starter : {"BeanSprout", "Lettuce", "Mushroom"})
        AddPlantToAvailablePlantNames(names, starter);
}

std::vector<Data::SellingSeedData> SeedShopHelper::GenerateSeedsList(int sellingSeedCategoryCount) {
    std::vector<std::string> candidates;
    for (const Data::CollectionData& record : Farm::CollectionManager::Instance().CachedCollectionData())
        if (record.Category == Farm::CollectionManager::PlantCategory && IsKnownPlant(record.CollectionID))
            candidates.push_back(record.CollectionID);
    TryAddDefaultAvailablePlantNames(candidates);

    // Serves only to count the different names; the draw itself uses candidates, where a repeated
    // name would have a greater chance.
    std::vector<std::string> distinct;
    for (const std::string& name : candidates)
        if (std::ranges::find(distinct, name) == distinct.end()) distinct.push_back(name);
    // Too few distinct candidates would keep the draw waiting for ever for a new one.
    const size_t wanted = std::min(static_cast<size_t>(std::max(sellingSeedCategoryCount, 0)), distinct.size());

    std::vector<Data::SellingSeedData> result;
    while (result.size() < wanted) {
        const int roll = engine::Random::Range(0, 1000);
        // The remainder maps the roll to an index: 437 with five candidates gives 2, the third
        // name. The list cannot be empty here, as wanted would be 0 and the loop skipped. A name
        // already drawn is simply rolled again.
        const std::string& name = candidates[static_cast<size_t>(roll) % candidates.size()];
        if (!HasOffer(result, name)) result.push_back({name, DefaultSellingSeedCount});
    }
    return result;
}

void SeedShopHelper::TryAddNewCollectedPlantToSellingList(std::vector<Data::SellingSeedData>& list) {
    std::vector<std::string> fresh;
    for (const Data::CollectionData& record : Farm::CollectionManager::Instance().CachedCollectionData()) {
        if (!record.IsNew || record.Category != Farm::CollectionManager::PlantCategory) continue;
        // Leaving out names already offered or already gathered means each entry of fresh can be
        // added exactly once, which the loop below relies on to end.
        if (HasOffer(list, record.CollectionID) || std::ranges::find(fresh, record.CollectionID) != fresh.end())
            continue;
        if (IsKnownPlant(record.CollectionID)) fresh.push_back(record.CollectionID);
    }
    if (fresh.empty()) return;
    // Stops the loop when fresh is used up before the shop is full: with one offer and one fresh
    // plant the limit is 2, and waiting for a third would never end.
    const size_t stopAt = list.size() + fresh.size();
    while (list.size() < static_cast<size_t>(SellingSeedCategoryCount) && list.size() < stopAt) {
        const int roll = engine::Random::Range(0, 1000);
        const std::string& name = fresh[static_cast<size_t>(roll) % fresh.size()];
        if (!HasOffer(list, name)) list.push_back({name, DefaultSellingSeedCount});
    }
}

} // namespace MyGame::Shop
