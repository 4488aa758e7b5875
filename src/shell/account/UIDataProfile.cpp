/*
 * Writes four figures of a save record into their text fields, skipping any field that is not set.
 */
#include "shell/account/UIDataProfile.h"

#include <string>

#include "engine/reflect/Type.h"

namespace JX::Shell {

void UIDataProfile::Describe(engine::Type<UIDataProfile>& type) {
    type.Field("_coin", &UIDataProfile::_coin)
        .Field("_coupon", &UIDataProfile::_coupon)
        .Field("_furnitureCount", &UIDataProfile::_furnitureCount)
        .Field("_plantCollectionCount", &UIDataProfile::_plantCollectionCount);
}

void UIDataProfile::UpdateInfo(const Data::GeneralSaveData& data) {
    if (_coin) _coin->SetText(std::to_string(data.Coins));
    if (_coupon) _coupon->SetText(std::to_string(data.AdCoupons));
    // Shows the number of entries, not a sum over what they hold: an inventory with 3 entries
    // shows 3, and an empty one shows 0.
    if (_furnitureCount) _furnitureCount->SetText(std::to_string(data.UserInventoryPackData.InventoryData.size()));
    if (_plantCollectionCount)
        _plantCollectionCount->SetText(std::to_string(data.CollectionSaveData.CachedCollectionData.size()));
}

// Ends in the record overload above, so a change to how a figure is counted there applies to cloud
// cards too.
void UIDataProfile::UpdateInfo(const Data::CloudItems& cloudData) {
    UpdateInfo(Data::DataDicConverter::CloudDictToObject<Data::GeneralSaveData>(cloudData));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIDataProfile)
