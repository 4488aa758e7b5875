/*
 * Migrates a player record in place by running, in list order, the steps from the given version
 * onward, and logs each step's name before applying it.
 */
#include "shell/data/GeneralDataUpdater.h"

#include <fmt/format.h>

#include "framework/kernel/Lg.h"

namespace JX::Data {

using JX::FromBrel::Utils::Lg;

const std::vector<GeneralDataUpdater::Step>& GeneralDataUpdater::Actions() {
    // A step's index is the version it upgrades from, so the empty first step has to stay: without
    // it the category clearing would move to index 0 and miss records of version 1.
    static const std::vector<Step> steps{
        {"UpdateVersion_0_To_1", [](GeneralSaveData&) {}},
        {"UpdateVersion_1_To_2",
         [](GeneralSaveData& data) { data.UserNotificationData.JustGotNewFurnitureCategories.clear(); }},
    };
    return steps;
}

void GeneralDataUpdater::UpdateData(int userDataDataVersion, GeneralSaveData& data) {
    Lg::Log(fmt::format("userDataDataVersion: {}", userDataDataVersion));
    const std::vector<Step>& steps = Actions();
    // Version 1 of the two steps runs only index 1, version 2 runs none, and a negative version is
    // raised to 0 so the index stays valid.
    for (int index = std::max(userDataDataVersion, 0); index < static_cast<int>(steps.size()); ++index) {
        Lg::Log(fmt::format("UpdateGeneralData: {}", steps[index].Name));
        steps[index].Apply(data);
    }
}

} // namespace JX::Data
