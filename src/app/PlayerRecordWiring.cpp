/*
 * Joins GeneralDataManager to its neighbours in both directions. The scene layer gets hooks to
 * query, save and load the player record, and the record gets hooks for the time, the settings and
 * the starting inventory. The save password is set by a separate function that takes the config.
 */
#include "app/PlayerRecordWiring.h"

#include "app/GameConfig.h"
#include "farm/inventory/InventoryManager.h"
#include "scene/app/AppShellLinks.h"
#include "scene/root/SceneRootServices.h"
#include "shell/base/GameSettings.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataLinks.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/data/GeneralSaveDataRow.h"

namespace gorb {

void WirePlayerRecord() {
    using JX::Data::GeneralDataManager;
    QV::Brel::Core::AppShellLinks& shell = QV::Brel::Core::AppShellLinks::Current();
    // The flag is read on each call, so the answer follows a later load instead of keeping the
    // value from wiring time.
    shell.HadDataLoaded = [] { return GeneralDataManager::HadDataLoaded; };
    shell.SaveAllData = [](bool toCloud, QV::Brel::Core::SavePoint savePoint) {
        GeneralDataManager::SaveAllData(toCloud, savePoint);
    };
    QV::Brel::Core::SceneRootServices::Current().LoadPlayerRecord = [] { GeneralDataManager::LoadData(); };
    // Save stamps are game time, and every save point writes the user settings first.
    JX::Data::GeneralDataLinks& links = JX::Data::GeneralDataLinks::Current();
    links.UtcNow = [] { return JX::Shell::GameTimeManager::UtcNow(); };
    links.SaveSettings = [] { JX::Shell::GameSettings::Save(); };
    links.StartingInventory = [] {
        const MyGame::Inventory::InventoryManager& inventory = MyGame::Inventory::InventoryManager::Instance();
        // The order matters: the general starting list comes first, the seed list second.
        return JX::Data::DefaultInventory{inventory.DefaultInventoryData, inventory.DefaultSeedInventoryData};
    };
}

void UseSavePassword(const GameConfig& config) {
    // An empty password means none was configured, so the current one stays in place and is not
    // replaced by an empty string.
    if (!config.SavePassword.empty()) JX::Data::GeneralSaveDataRow::SetPassword(config.SavePassword);
}

} // namespace gorb
