#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace JX::Items {

/// The ids a reward unit may name: the reward currencies, the catalogue's furniture and the plant table's plants.
class DropDownStrings {
public:
    // "Coin" and "AdCoupon": gems are never handed out as a reward.
    static const std::vector<std::string>& CurrencyIds();
    // Read from the catalogue once a run.
    static const std::vector<std::string>& FurnitureIds();
    // Read from the plant table at every call.
    static std::vector<std::string> PlantsIds();
    // Currencies, furniture, then plants, joined once a run.
    static const std::vector<std::string>& RewardItemsString();
    // Exact and case-sensitive.
    static bool IsIdValid(std::string_view id);
};

} // namespace JX::Items
