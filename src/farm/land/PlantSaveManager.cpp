/*
 * Finds plot records by id in a list inside the player record, scanning from the front so that the
 * first match wins. The list is fetched afresh on each call; without player data a lookup finds
 * nothing and Add drops its record.
 */
#include "farm/land/PlantSaveManager.h"

#include <algorithm>

#include "shell/data/GeneralDataManager.h"

namespace MyGame::Farm {

namespace {

std::vector<Data::LandData>* SavedList() {
    auto& data = JX::Data::GeneralDataManager::Data;
    return data ? &data->UserPlantData.PlantsData : nullptr;
}

} // namespace

Data::LandData* PlantSaveManager::TryGetUserPlantData(std::string_view landID) {
    std::vector<LandData>* list = SavedList();
    if (!list) return nullptr;
    auto found = std::find_if(list->begin(), list->end(), [&](const LandData& row) { return row.LandID == landID; });
    return found == list->end() ? nullptr : &*found;
}

// On a miss `data` keeps what it held.
bool PlantSaveManager::TryGetUserPlantData(std::string_view landID, LandData& data) {
    const LandData* found = TryGetUserPlantData(landID);
    if (found) data = *found;
    return found != nullptr;
}

// Duplicates are not checked: a second record of a plot stays hidden behind the first until Remove
// takes that one.
void PlantSaveManager::Add(const LandData& data) {
    if (std::vector<LandData>* list = SavedList()) list->push_back(data);
}

bool PlantSaveManager::Remove(std::string_view landID) {
    std::vector<LandData>* list = SavedList();
    if (!list) return false;
    auto found = std::find_if(list->begin(), list->end(), [&](const LandData& row) { return row.LandID == landID; });
    if (found == list->end()) return false;
    // Erasing moves the later records down, so pointers to them go stale too.
    list->erase(found);
    return true;
}

} // namespace MyGame::Farm
