/*
 * Forwards inventory events from the scene root and the draggable items to InventoryCountHelper,
 * each reported by resource path and count. Resets, returns and pieces given away come through the
 * scene root, while use is reported through the item services.
 */
#include "app/FarmSeedsWiring.h"

#include "farm/inventory/InventoryCountHelper.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/scene/FarmManager.h"
#include "items/draggable/ItemDraggableServices.h"
#include "scene/root/SceneRootServices.h"
#include "shell/widgets/HintAnimationController.h"

namespace gorb {

void WireFarmSeeds() {
    using MyGame::Inventory::InventoryCountHelper;
    QV::Brel::Core::SceneRootServices& root = QV::Brel::Core::SceneRootServices::Current();
    root.ResetFurnitureAvailableCount = [] { InventoryCountHelper::ResetFurnitureAvailableCount(); };
    // The path and count go on unchanged and unchecked, so any rule about their range has to be
    // kept by the caller or the helper.
    root.MarkReturnToInventory = [](const std::string& resourcePath, int count) {
        InventoryCountHelper::MarkReturn(resourcePath, count);
    };
    root.MarkGivenAwayFromInventory = [](const std::string& resourcePath, int count) {
        InventoryCountHelper::MarkGivenAway(resourcePath, count);
    };
    QV::Brel::Core::ItemDraggableServices::Current().MarkInventoryUsed =
        [](const std::string& resourcePath, int count) { InventoryCountHelper::MarkUsed(resourcePath, count); };
}

} // namespace gorb
