#pragma once

#include <string>
#include <string_view>

namespace MyGame::Inventory {

/// The new-item flags of inventory rows and furniture categories; every change asks the badges to re-evaluate.
class NotificationBadgeHelper {
public:
    static constexpr std::string_view ClassName = "NotificationBadgeHelper";

    static void MarkID(std::string_view inventoryID, bool isNew);
    // Lists the category once while new, takes it off when not.
    static void MarkFurnitureCategory(const std::string& furnitureCategory, bool isNew);
    static bool ShouldShowIsNewBadge(std::string_view inventoryID);
    // Listed, and some row of that category still new.
    static bool CategoryContainsNewItems(std::string_view category);
};

} // namespace MyGame::Inventory
