/*
 * Gathers the ids a reward may name from a fixed currency list, the furniture catalogue and the
 * plant links. RewardItemsString joins the three on its first call, and IsIdValid searches that
 * joined list.
 */
#include "shell/items/DropDownStrings.h"

#include <algorithm>

#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/items/ItemPackLinks.h"

namespace JX::Items {

const std::vector<std::string>& DropDownStrings::CurrencyIds() {
    static const std::vector<std::string> ids{"Coin", "AdCoupon"};
    return ids;
}

const std::vector<std::string>& DropDownStrings::FurnitureIds() {
    static const std::vector<std::string> ids =
        QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().AllFurnitureIds();
    return ids;
}

std::vector<std::string> DropDownStrings::PlantsIds() {
    const auto& plantNames = ItemPackLinks::Current().PlantNames;
    // An unset link gives an empty list instead of std::bad_function_call.
    return plantNames ? plantNames() : std::vector<std::string>{};
}

const std::vector<std::string>& DropDownStrings::RewardItemsString() {
    // The first call fixes the plants for the whole run, so the plant link has to be filled before
    // it.
    static const std::vector<std::string> cachedRewardItems = [] {
        std::vector<std::string> all = CurrencyIds();
        const std::vector<std::string>& furniture = FurnitureIds();
        all.insert(all.end(), furniture.begin(), furniture.end());
        const std::vector<std::string> plants = PlantsIds();
        all.insert(all.end(), plants.begin(), plants.end());
        return all;
    }();
    return cachedRewardItems;
}

bool DropDownStrings::IsIdValid(std::string_view id) {
    return std::ranges::find(RewardItemsString(), id) != RewardItemsString().end();
}

} // namespace JX::Items
