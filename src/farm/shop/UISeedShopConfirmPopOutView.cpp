/*
 * Runs the purchase pop-out for one plant. DoShow stores the plant and the caller's callback and
 * draws the page; a confirm then checks the price, tries to buy one bag, redraws and reports the
 * result. Stock and bag space are read anew on each redraw, so the confirm button follows the
 * state after the last attempt. Hiding reports false and lets the callback go.
 */
#include "farm/shop/UISeedShopConfirmPopOutView.h"

#include "engine/core/Entity.h"
#include "engine/vector/VectorSprite.h"
#include "farm/currency/GetItemEffect.h"
#include "farm/currency/UIPriceUnitView.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/plants/PlantLut.h"
#include "farm/shop/PlantInfoView.h"
#include "farm/shop/SeedShopHelper.h"
#include "farm/shop/ShopLinks.h"
#include "farm/shop/ShopPurchaseManager.h"
#include "farm/shop/UIShopItemIcon.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/locale/LocalStringExtension.h"

namespace MyGame::Shop {

void UISeedShopConfirmPopOutView::Describe(engine::Type<UISeedShopConfirmPopOutView>& type) {
    DescribePage(type);
    type.Field("_confirmBtn", &UISeedShopConfirmPopOutView::_confirmBtn)
        .Field("_plantInfo", &UISeedShopConfirmPopOutView::_plantInfo)
        .Field("_priceUnitView", &UISeedShopConfirmPopOutView::_priceUnitView)
        .Field("_icon", &UISeedShopConfirmPopOutView::_icon)
        .Field("_noSpaceTag", &UISeedShopConfirmPopOutView::_noSpaceTag)
        .Field("_ownedCountText", &UISeedShopConfirmPopOutView::_ownedCountText)
        .Field("_getItemEffect", &UISeedShopConfirmPopOutView::_getItemEffect);
}

void UISeedShopConfirmPopOutView::OnMade() {
    UISinglePage::OnMade();
    if (_confirmBtn) _confirmBtn->OnClick.Add(this, &UISeedShopConfirmPopOutView::OnConfirmClicked);
}

void UISeedShopConfirmPopOutView::DoShow(const std::string& plantName, std::function<void(bool)> callback) {
    Show();
    // This replaces a callback still held, without calling it. The plant name must be stored
    // before the redraw below, which reads it.
    _onConfirm = std::move(callback);
    _plantName = plantName;
    DoUpdatePopOutVisual();
    SeedShopHelper::MarkSeedHasBeenChecked(plantName);
}

void UISeedShopConfirmPopOutView::DoUpdatePopOutVisual() {
    // A plant without a config leaves the icon's picture and the price untouched, but it counts as
    // sold out below, so it cannot be confirmed.
    const Farm::PlantConfig* config = Farm::PlantLut::Instance().GetConfig(_plantName);
    if (_icon && config) _icon->Config(config->SeedBagIcon);
    if (_plantInfo) _plantInfo->Config(_plantName);
    // With no offer left (a restock may have taken it while the page stayed open) the plant reads as sold out.
    const Data::SellingSeedData* offer = SeedShopHelper::FindOffer(_plantName);
    // An offer with a count of 1 can be bought; once the count reads 0, the next redraw greys the
    // icon and turns the confirm button off.
    const bool soldOut = !config || !offer || offer->AvailableCount <= 0;
    const bool full = Inventory::InventoryManager::IsSeedBagFull();
    if (_icon) _icon->SetToBeSoldOut(soldOut);
    if (_noSpaceTag) _noSpaceTag->SetActive(full);
    if (_priceUnitView && config) _priceUnitView->DoUpdateVisual(config->ShopSeedSellingPrice);
    // A full bag blocks the purchase as well, but shows its own tag and leaves the icon in colour,
    // so the player can tell the two reasons apart.
    if (_confirmBtn) _confirmBtn->SetInteractable(!soldOut && !full);
    if (_ownedCountText)
        JX::Shell::LocalStringExtension::SetInt(*_ownedCountText, "count",
                                                Inventory::InventoryManager::GetSeedCount(_plantName));
}

void UISeedShopConfirmPopOutView::OnConfirmClicked() {
    if (!ShopPurchaseManager::CanAffordSeed(_plantName, 1)) {
        // The page closes before the ad offer opens. That hook may be unset, in which case the
        // page just closes.
        Hide();
        if (const auto& offer = ShopLinks::Current().ShowGetCoinOrGemFromAds) offer();
        return;
    }
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::ConfirmButton);
    const bool bought = ShopPurchaseManager::PurchaseSeed(_plantName);
    if (bought && _getItemEffect)
        if (const Farm::PlantConfig* config = Farm::PlantLut::Instance().FindConfig(_plantName))
            _getItemEffect->Play(config->SeedBagIcon);
    // The page is redrawn even when the purchase failed, and before the caller hears of it.
    DoUpdatePopOutVisual();
    // The callback is kept for the next confirm: two purchases and a close give true, true and
    // false.
    if (_onConfirm) _onConfirm(bought);
}

void UISeedShopConfirmPopOutView::OnHideInternal() {
    UISinglePage::OnHideInternal();
    // The callback is moved out and the member cleared before the call, so a callback that hides
    // the page again cannot run twice, and one set by a new DoShow is not wiped afterwards. Here
    // false means the page closed, whatever was bought before.
    std::function<void(bool)> callback = std::move(_onConfirm);
    _onConfirm = nullptr;
    if (callback) callback(false);
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UISeedShopConfirmPopOutView)
