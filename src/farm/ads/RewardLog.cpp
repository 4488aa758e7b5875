/*
 * Hands the units to the get-item log, or adds them to the inventory itself when there is no log;
 * `suffix` is then unused.
 */
#include "farm/ads/RewardLog.h"

#include "farm/inventory/InventoryManager.h"
#include "shell/popouts/log/UIGetItemLogManager.h"

namespace MyGame::Ads {

void ShowAndGrant(const std::vector<JX::Items::ItemPackUnit>& units, const std::string& suffix) {
    if (engine::Ref<JX::Shell::PopOuts::UIGetItemLogManager> log =
            JX::Shell::PopOuts::UIGetItemLogManager::Instance()) {
        log->Show(JX::Items::ItemPack{units}, suffix, false);
        // Stops here because the log takes over the grant; the loop below would add the units a
        // second time.
        return;
    }
    for (const JX::Items::ItemPackUnit& unit : units)
        MyGame::Inventory::InventoryManager::AddPackUnitToInventory(unit, true);
}

} // namespace MyGame::Ads
