#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "farm/records/ShopRecords.h"

namespace MyGame::Shop {

namespace Data = MyGame::Farm::Data;

/// The seed shop's rules over the shop block of the save record: three plants, three bags each, drawn again every
/// four hours of UTC game time from the plants ever harvested and the three starter plants.
class SeedShopHelper {
public:
    static constexpr std::string_view ClassName = "SeedShopHelper";
    static constexpr int SellingSeedCategoryCount = 3;
    static constexpr int SeedSellingCategoryCount = 3;
    static constexpr int DefaultSellingSeedCount = 3;
    static constexpr std::array<std::string_view, 3> DefaultSellingSeedNames = {"Mushroom", "BeanSprout", "Lettuce"};

    static engine::TimeSpan RefreshInterval() { return engine::TimeSpan::FromHours(4); }

    // The offers to show: the saved list (topped up when short), or a new draw when forced or due. The returned list
    // is the record's own, so a purchase changes what the caller holds.
    static std::vector<Data::SellingSeedData>& GetSellingSeedList(bool forceRefresh);
    // Also true for a stamp that does not read: such a shop is due.
    static bool HasPassedRefreshTime();
    // The stamp plus four hours; the largest date for a stamp that does not read.
    static engine::DateTime GetNextTargetRefreshDateTime();
    static std::vector<Data::SellingSeedData>& GetLastGeneratedSeedList();
    static void SetLastGeneratedSeedList(std::vector<Data::SellingSeedData> list);
    static void MarkSeedHasBeenChecked(std::string_view seedName);
    // True for an offer of that name with no bags left; false without such an offer.
    static bool HasSeedBeenSoldOut(std::string_view plantName);
    // The offer of that name in the saved list, or none.
    static Data::SellingSeedData* FindOffer(std::string_view plantName);

    // Up to n distinct offers; fewer when fewer distinct candidates exist.
    static std::vector<Data::SellingSeedData> GenerateSeedsList(int sellingSeedCategoryCount);
    static void TryAddNewCollectedPlantToSellingList(std::vector<Data::SellingSeedData>& list);
    static void TryAddDefaultAvailablePlantNames(std::vector<std::string>& names);
    static void AddPlantToAvailablePlantNames(std::vector<std::string>& names, std::string_view plantName);
    // Stamps the restock with the current UTC game time.
    static void MarkRefreshDateTime();
};

} // namespace MyGame::Shop
