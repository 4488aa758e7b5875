/*
 * Writes an item's available count into a text. The caller passes the item id and calls again
 * after the count changes.
 */
#include "farm/inventory/InventoryCountView.h"

#include <string>

#include "engine/reflect/Type.h"
#include "engine/ui/Text.h"
#include "farm/inventory/InventoryManager.h"
#include "scene/kernel/GameLogger.h"

namespace MyGame::Inventory {

void InventoryCountView::Describe(engine::Type<InventoryCountView>& type) {
    type.Base<engine::Component>().Field("_countText", &InventoryCountView::_countText);
}

void InventoryCountView::UpdateInventoryCount(std::string_view inventoryID) {
    const InventoryManager::Row* row = InventoryManager::GetInventoryData(inventoryID);
    // An unknown id, or no loaded player record, logs an error and leaves the text showing what it
    // last showed.
    if (!row) {
        QV::Brel::Core::GameLogger::LogError("InventoryCountView",
                                             "Inventory data not found for " + std::string(inventoryID));
        return;
    }
    // An available count of 3 reads "x3".
    if (_countText) _countText->SetText("x" + std::to_string(row->AvailableCount));
}

} // namespace MyGame::Inventory

ENGINE_REGISTER(MyGame::Inventory::InventoryCountView)
