/*
 * Adjusts the counts on cached inventory rows: Cnt is what the player holds, AvailableCount what
 * is not in use. Placing and returning furniture move only AvailableCount, and
 * ResetFurnitureAvailableCount sets it back to Cnt on every row, so pieces in use must be marked
 * again afterwards.
 */
#include "farm/inventory/InventoryCountHelper.h"

#include <algorithm>

#include "farm/inventory/InventoryManager.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Inventory {

using QV::Brel::Core::GameLogger;

namespace {
InventoryManager::Row* FindOrLog(std::string_view inventoryID) {
    InventoryManager::Row* row = InventoryManager::GetInventoryData(inventoryID);
    if (!row)
        GameLogger::LogError(InventoryCountHelper::ClassName,
                             "Inventory data not found for " + std::string(inventoryID));
    return row;
}
} // namespace

void InventoryCountHelper::MarkUsed(std::string_view inventoryID, int usedCount) {
    if (InventoryManager::Row* row = FindOrLog(inventoryID)) row->AvailableCount -= usedCount;
}

void InventoryCountHelper::MarkReturn(std::string_view inventoryID, int usedCount) {
    InventoryManager::Row* row = FindOrLog(inventoryID);
    if (!row) return;
    row->AvailableCount += usedCount;
    row->LastRemoveFromHomeTime = JX::Shell::GameTimeManager::UtcNow().Ticks();
}

void InventoryCountHelper::MarkGivenAway(std::string_view inventoryID, int count) {
    InventoryManager::Row* row = InventoryManager::GetInventoryData(inventoryID);
    if (!row) return;
    // Stops at zero: giving away 3 of 2 leaves 0, not -1. Unlike the two methods above, an unknown
    // ID is passed over without a log entry.
    row->Cnt = std::max(0, row->Cnt - count);
}

void InventoryCountHelper::ResetFurnitureAvailableCount() {
    for (InventoryManager::Row& row : InventoryManager::CachedInventoryData())
        row.AvailableCount = row.Cnt;
}

// Takes its own copy of the guid, so the message can still carry it even if the caller's string
// belonged to the consumed row. The message goes out after the change, so listeners read the
// updated inventory.
void InventoryCountHelper::MarkSeedAsConsumed(std::string guid) {
    InventoryManager::ConsumeSeed(guid);
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateSeedInventory, guid);
}

} // namespace MyGame::Inventory
