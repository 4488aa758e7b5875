#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "farm/records/ShopRecords.h"

namespace MyGame::Shop {

namespace Data = MyGame::Farm::Data;

/// The furniture shop's rules over the shop block of the save record: ten catalogue offers drawn again every two
/// hours of UTC game time, preferring a wall and a floor the player lacks, and an on-sale offer renewed once a day
/// at the first 04:00 local game time.
class FurnitureShopHelper {
public:
    static constexpr std::string_view ClassName = "FurnitureShopHelper";
    static constexpr int SellingFurnitureCount = 10;

    static engine::TimeSpan RefreshInterval() { return engine::TimeSpan::FromHours(2); }
    static std::array<engine::TimeSpan, 1> OnSaleRefreshTimes() { return {engine::TimeSpan::FromHours(4)}; }

    using Offers = std::pair<std::vector<Data::SellingFurniture>*, Data::SellingFurniture*>;

    // The record's own list and on-sale offer (none until one is drawn), drawn anew when forced or due.
    static Offers GetSellingFurnitureListAndOnSale(bool forceRefresh);
    static Offers LoadSellingFurnitureLists();
    static void SaveSellingFurnitureList(std::vector<Data::SellingFurniture> list,
                                         std::optional<Data::SellingFurniture> onSale);
    // Also true for a stamp that does not read.
    static bool ShouldGenerateNewSellingFurnitureList();
    static bool ShouldGenerateNewOnSellingFurniture();
    static engine::DateTime GetNextTargetRefreshDateTime();

    // A new list and on-sale offer; the saved on-sale offer is kept unless a 04:00 passed. Draws take at most the
    // distinct candidates there are.
    static std::pair<std::vector<Data::SellingFurniture>, std::optional<Data::SellingFurniture>>
    GenerateSellingFurnitureList();
};

} // namespace MyGame::Shop
