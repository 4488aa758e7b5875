/*
 * Carries out the shop's purchases against the seed table, the furniture catalogue, the wallet and
 * the inventory. The afford checks only look up a price and ask the wallet; the purchase methods
 * do not repeat that question, so a caller has to ask first. A purchase looks up its goods before
 * it changes anything, then marks the offer, moves goods and money, and saves the record as its
 * last step. The flags it leaves on a furniture offer are what the shop tile reads when it next
 * redraws.
 */
#include "farm/shop/ShopPurchaseManager.h"

#include "engine/vector/VectorSprite.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/plants/PlantLut.h"
#include "farm/shop/FurnitureShopHelper.h"
#include "farm/shop/SeedShopHelper.h"
#include "farm/wallet/PurchasingManager.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "scene/kernel/GameLogger.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"

namespace MyGame::Shop {

using QV::Brel::Core::GameLogger;
using QV::Brel::Kivo::HouseDesigner::FurnitureReference;
using QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase;
using Wallet::PriceUnit;
using Wallet::PurchasingManager;

namespace {

// Logs a missing id here, so callers only have to return false on null.
const FurnitureReference* FindFurniture(std::string_view furnitureName) {
    const FurnitureReference* ref = HouseDesignerDatabase::Instance().GetRef(furnitureName);
    if (!ref)
        GameLogger::LogError(ShopPurchaseManager::ClassName,
                             "The catalogue has no piece " + std::string(furnitureName));
    return ref;
}

void SaveRecord() {
    JX::Data::GeneralDataManager::SaveDataInternal(false, QV::Brel::Core::SavePoint::ShopPurchase);
}

} // namespace

// The price is written before the wallet is asked, so the caller can show it even when the answer
// is false. A bag at 30 with a count of 4 gives 120. For an unknown plant priceUnit keeps what it
// held.
bool ShopPurchaseManager::CanAffordSeed(std::string_view plantName, int count, PriceUnit& priceUnit) {
    const Farm::PlantConfig* config = Farm::PlantLut::Instance().GetConfig(plantName);
    if (!config) return false;
    priceUnit = config->ShopSeedSellingPrice;
    priceUnit.Price *= count;
    return PurchasingManager::CanAfford(priceUnit);
}

bool ShopPurchaseManager::CanAffordSeed(std::string_view plantName, int count) {
    PriceUnit price;
    return CanAffordSeed(plantName, count, price);
}

bool ShopPurchaseManager::PurchaseSeed(const std::string& plantName) {
    const Farm::PlantConfig* config = Farm::PlantLut::Instance().GetConfig(plantName);
    Data::SellingSeedData* offer = SeedShopHelper::FindOffer(plantName);
    // The offer may have gone with a restock while its pop-out stayed open: nothing to sell then.
    if (!config || !offer || offer->AvailableCount <= 0) {
        GameLogger::LogWarning(ClassName, "No seed bag of " + plantName + " left to sell");
        return false;
    }
    const PriceUnit price = config->ShopSeedSellingPrice;
    // Lowered through the pointer, in the offer itself, so the save below comes after the smaller
    // count. An offer with 1 bag drops to 0, and the check above then refuses the next purchase.
    --offer->AvailableCount;
    PurchasingManager::Purchase(price, std::string(BuySeedReason));
    JX::Shell::MyAnalyticsManager::Record_PurchaseInShop(price, plantName, std::string(BuySeedReason));
    Inventory::InventoryManager::AddSeed(plantName, true);
    SaveRecord();
    return true;
}

bool ShopPurchaseManager::CanAffordFurniture(std::string_view furnitureName, PriceUnit& priceUnit) {
    const FurnitureReference* ref = FindFurniture(furnitureName);
    if (!ref) return false;
    priceUnit = ref->GetSellingPriceUnit();
    return PurchasingManager::CanAfford(priceUnit);
}

bool ShopPurchaseManager::CanAffordFurniture(std::string_view furnitureName) {
    PriceUnit price;
    return CanAffordFurniture(furnitureName, price);
}

bool ShopPurchaseManager::PurchaseFurniture(const std::string& furnitureName, bool byWatchingAd) {
    const FurnitureReference* ref = FindFurniture(furnitureName);
    if (!ref) return false;
    // Does nothing for a piece that is not on offer, so BuyPack can also buy pieces the shop is
    // not showing.
    MarkFurnitureSoldOut(furnitureName);
    Inventory::InventoryManager::Add(furnitureName, 1, JX::Items::ItemCategory::Furniture, true);
    // Charge before saving: a kill between the two must not leave the piece free.
    if (!byWatchingAd) {
        // A piece taken for an ad skips this whole block: nothing is charged and no purchase is
        // reported to analytics.
        const PriceUnit price = ref->GetSellingPriceUnit();
        PurchasingManager::Purchase(price, std::string(BuyFurnitureReason));
        JX::Shell::MyAnalyticsManager::Record_PurchaseInShop(price, furnitureName, std::string(BuyFurnitureReason));
    }
    SaveRecord();
    return true;
}

// Sets the flags in memory only; PurchaseFurniture saves them. The on-sale offer is tried first,
// so a name that is both on sale and in the list marks just the on-sale one.
void ShopPurchaseManager::MarkFurnitureSoldOut(std::string_view furnitureName) {
    auto [list, onSale] = FurnitureShopHelper::LoadSellingFurnitureLists();
    Data::SellingFurniture* offer = nullptr;
    if (onSale && onSale->Name == furnitureName) {
        offer = onSale;
    } else {
        for (Data::SellingFurniture& entry : *list)
            if (entry.Name == furnitureName) {
                offer = &entry;
                break;
            }
    }
    if (!offer) return;
    offer->HasBeenSoldOut = true;
    // The effect stays owed until UIFurnitureShopButton::UpdateButtonVisual draws this offer and
    // clears the flag.
    offer->ShouldPlayGetItemFx = true;
}

// The ids are copied out first, so no purchase runs while the pack's list is being walked. Each
// piece is charged and saved on its own, and a failed one does not stop the rest.
void ShopPurchaseManager::BuyPack(const std::string& pack) {
    std::vector<std::string> ids;
    for (const FurnitureReference& ref : HouseDesignerDatabase::Instance().GetAllFurnitureRefByPack(pack))
        ids.push_back(ref.ResourcePath);
    for (const std::string& id : ids)
        PurchaseFurniture(id, false);
}

} // namespace MyGame::Shop
