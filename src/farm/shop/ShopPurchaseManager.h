#pragma once

#include <string>
#include <string_view>

#include "farm/records/PriceUnit.h"

namespace MyGame::Shop {

/// Pays for seed bags and furniture: marks the offer, charges the wallet, fills the inventory and saves the player
/// record locally, so that a purchase survives a kill.
class ShopPurchaseManager {
public:
    static constexpr std::string_view ClassName = "ShopPurchaseManager";
    static constexpr std::string_view BuySeedReason = "buy seed";
    static constexpr std::string_view BuyFurnitureReason = "buy furniture";

    // The price of `count` bags; false for a plant the table lacks.
    static bool CanAffordSeed(std::string_view plantName, int count, Wallet::PriceUnit& priceUnit);
    static bool CanAffordSeed(std::string_view plantName, int count = 1);
    // One bag of an offer with bags left; false, with nothing charged or added, when there is none.
    static bool PurchaseSeed(const std::string& plantName);
    static bool CanAffordFurniture(std::string_view furnitureName, Wallet::PriceUnit& priceUnit);
    static bool CanAffordFurniture(std::string_view furnitureName);
    // Charges (unless taken by an ad) before the save; false, with nothing done, for an id the catalogue lacks.
    static bool PurchaseFurniture(const std::string& furnitureName, bool byWatchingAd);
    static void MarkFurnitureSoldOut(std::string_view furnitureName);
    // Every catalogue piece of the pack, without asking the wallet.
    static void BuyPack(const std::string& pack);
};

} // namespace MyGame::Shop
