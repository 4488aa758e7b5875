#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/data/GeneralSaveData.h"

namespace JX::Data {

/// The version steps of the player record, in order; step i takes a record of version i to version i + 1.
struct GeneralDataUpdater {
    struct Step {
        std::string Name;
        std::function<void(GeneralSaveData&)> Apply;
    };

    static const std::vector<Step>& Actions();
    // Applies every step from `userDataDataVersion` on, in order; a version past the last step applies nothing.
    static void UpdateData(int userDataDataVersion, GeneralSaveData& data);
};

} // namespace JX::Data
