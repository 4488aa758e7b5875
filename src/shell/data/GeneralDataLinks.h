#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/time/DateTime.h"
#include "engine/services/ServiceValue.h"
#include "farm/records/InventoryData.h"

namespace JX::Data {

/// A new player's starting inventory.
struct DefaultInventory {
    std::vector<MyGame::Farm::Data::InventoryData> InventoryData;
    std::vector<MyGame::Farm::Data::SeedInventoryData> SeedData;
};

/// What the record's manager asks of parts of the game built beside it: the game clock, the sign-in hub's sync flag,
/// the cloud save client, the user settings and the inventory's starting lists. The app fills these in; an entry
/// left empty answers neutrally: the device's UTC clock, "not synced" (so nothing is pushed), the backend's own
/// cloud keys, no settings to save and an empty starting inventory.
struct GeneralDataLinks {
    using Values = std::map<std::string, engine::services::ServiceValue>;

    std::function<engine::DateTime()> UtcNow;
    std::function<bool()> HasSyncedCloudData;
    std::function<void(bool)> SetHasSyncedCloudData;
    std::function<engine::Task<void>(Values)> SaveToCloud;
    std::function<engine::Task<Values>(std::set<std::string>)> LoadFromCloud;
    std::function<void()> SaveSettings;
    std::function<DefaultInventory()> StartingInventory;

    static GeneralDataLinks& Current();
};

} // namespace JX::Data
