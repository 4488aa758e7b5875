#pragma once

#include <string_view>

#include "framework/kernel/MessageCenter.h"

namespace JX::Shell {

/// The bus over which features tell the UI to refresh. Receivers subscribe while enabled and are held weakly; each
/// registers with its key's argument types, given beside the key, and a send passes them in that order.
class UIMessageCenter {
public:
    // bool snap, MyGame::Wallet::PriceType type: snap sets the currency numbers at once, else they roll.
    static constexpr std::string_view OnCurrencyChanged = "OnCurrencyChanged";
    // No arguments: every badge view re-evaluates its badge.
    static constexpr std::string_view UpdateNotificationBadgeUI = "UpdateNotificationBadgeUI";
    // No arguments: furniture was added with the new badge.
    static constexpr std::string_view OnGetNewFurniture = "OnGetNewFurniture";
    // std::string seed id: that seed's count changed.
    static constexpr std::string_view UpdateSeedInventory = "UpdateSeedInventory";
    // bool on: the house designer entered or left edit mode.
    static constexpr std::string_view OnHouseDesignerEditModeToggled = "OnHouseDesignerEditModeToggled";
    // std::string furniture id: that piece's owned count changed.
    static constexpr std::string_view UpdateUIFurnitureCount = "UpdateUIFurnitureCount";
    // No arguments: the delivery panel was tapped.
    static constexpr std::string_view OnAllDeliveryPacksConfirmed = "OnAllDeliveryPacksConfirmed";
    // No arguments: the collection book gained or changed an entry.
    static constexpr std::string_view UICollectionBookUpdated = "UICollectionBookUpdated";

    // Made at first use.
    static Message::MessageCenter& Instance();
};

} // namespace JX::Shell
