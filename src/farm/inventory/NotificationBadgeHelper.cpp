/*
 * Keeps two kinds of new-item flags in the player record: `IsNew` on each inventory row, and a
 * list of furniture category names. The mark methods change a flag and then send
 * UpdateNotificationBadgeUI, on which the badge views ask their rule again. The two kinds are set
 * separately, and a category reads as new only when both agree.
 */
#include "farm/inventory/NotificationBadgeHelper.h"

#include <algorithm>

#include "farm/inventory/InventoryManager.h"
#include "scene/kernel/GameLogger.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Inventory {

namespace {
void SendUpdate() {
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateNotificationBadgeUI);
}
} // namespace

void NotificationBadgeHelper::MarkID(std::string_view inventoryID, bool isNew) {
    if (InventoryManager::Row* row = InventoryManager::GetInventoryData(inventoryID))
        row->IsNew = isNew;
    else
        QV::Brel::Core::GameLogger::LogError(ClassName, "Inventory data not found for " + std::string(inventoryID));
    // Sent even when the row was not found, so the badges ask again either way.
    SendUpdate();
}

void NotificationBadgeHelper::MarkFurnitureCategory(const std::string& furnitureCategory, bool isNew) {
    auto& data = JX::Data::GeneralDataManager::Data;
    if (data) {
        auto& categories = data->UserNotificationData.JustGotNewFurnitureCategories;
        const auto found = std::find(categories.begin(), categories.end(), furnitureCategory);
        // Adding only an absent name keeps the list free of duplicates, so the single erase below
        // is enough to clear a category.
        if (isNew && found == categories.end()) categories.push_back(furnitureCategory);
        if (!isNew && found != categories.end()) categories.erase(found);
    }
    SendUpdate();
}

bool NotificationBadgeHelper::ShouldShowIsNewBadge(std::string_view inventoryID) {
    const InventoryManager::Row* row = InventoryManager::GetInventoryData(inventoryID);
    return row && row->IsNew;
}

// Once the last new row of a category loses its flag this turns false, even while the name is
// still listed.
bool NotificationBadgeHelper::CategoryContainsNewItems(std::string_view category) {
    const auto& data = JX::Data::GeneralDataManager::Data;
    if (!data) return false;
    const auto& categories = data->UserNotificationData.JustGotNewFurnitureCategories;
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) return false;
    return std::any_of(data->UserInventoryPackData.InventoryData.begin(),
                       data->UserInventoryPackData.InventoryData.end(), [&](const InventoryManager::Row& row) {
                           // `IsNew` is tested first, so the catalogue is searched only for new
                           // rows.
                           return row.IsNew && InventoryManager::GetFurnitureCategory(row) == category;
                       });
}

} // namespace MyGame::Inventory
