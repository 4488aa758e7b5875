#pragma once

#include <string_view>

#include "framework/kernel/MessageCenter.h"

namespace JX::UI {

/// The bus over which features ask the UI to refresh. Receivers register with the argument types of their key.
class UIMessageCenter {
public:
    // bool snap, MyGame::Wallet::PriceType: the currency displays re-read the wallet; snap sets them at once.
    static constexpr std::string_view OnCurrencyChanged = "OnCurrencyChanged";
    // No arguments: every badge re-evaluates.
    static constexpr std::string_view UpdateNotificationBadgeUI = "UpdateNotificationBadgeUI";
    // No arguments: furniture arrived in the inventory with its new badge.
    static constexpr std::string_view OnGetNewFurniture = "OnGetNewFurniture";
    // std::string seed id: the seed list changed.
    static constexpr std::string_view UpdateSeedInventory = "UpdateSeedInventory";
    // bool on.
    static constexpr std::string_view OnHouseDesignerEditModeToggled = "OnHouseDesignerEditModeToggled";
    // std::string furniture id: a piece was spawned or taken back.
    static constexpr std::string_view UpdateUIFurnitureCount = "UpdateUIFurnitureCount";
    static constexpr std::string_view OnAllDeliveryPacksConfirmed = "OnAllDeliveryPacksConfirmed";
    static constexpr std::string_view UICollectionBookUpdated = "UICollectionBookUpdated";

    static JX::Message::MessageCenter& Instance();
};

} // namespace JX::UI
