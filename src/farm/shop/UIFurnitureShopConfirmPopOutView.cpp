/*
 * Runs the confirmation page for one piece of furniture, from DoShow to either a paid purchase or
 * one earned by an ad. Both paths buy through ShopPurchaseManager, give the result to the stored
 * callback and then hide the page. The callback is taken out before it is called, so it runs once
 * per showing. Ads and the offer of more coins are reached through optional hooks in ShopLinks,
 * each tested before use.
 */
#include "farm/shop/UIFurnitureShopConfirmPopOutView.h"

#include "engine/core/Entity.h"
#include "farm/currency/UIPriceUnitView.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/shop/ShopLinks.h"
#include "farm/shop/ShopPurchaseManager.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "scene/kernel/GameLogger.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/locale/LocalStringExtension.h"

namespace MyGame::Shop {

using QV::Brel::Core::GameLogger;
using QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase;

template <class T>
void UIFurnitureShopConfirmPopOutView<T>::DescribeConfirm(engine::Type<T>& type) {
    Page::DescribePage(type);
    type.Field("_image", &T::_image)
        .Field("_pieceName", &T::_pieceName)
        .Field("_inventoryCount", &T::_inventoryCount)
        .Field("_priceUnitView", &T::_priceUnitView)
        .Field("_confirmBtn", &T::_confirmBtn)
        .Field("_playAdsButton", &T::_playAdsButton);
}

template <class T>
void UIFurnitureShopConfirmPopOutView<T>::OnMade() {
    Page::OnMade();
    if (_confirmBtn) _confirmBtn->OnClick.Add(this, &UIFurnitureShopConfirmPopOutView::OnConfirmClicked);
    if (_playAdsButton) _playAdsButton->OnClick.Add(this, &UIFurnitureShopConfirmPopOutView::OnPlayAdsButtonClicked);
}

template <class T>
void UIFurnitureShopConfirmPopOutView<T>::DoShow(const std::string& furnitureName, bool playAdsButtonOnly,
                                                 std::function<void(bool)> callback) {
    _furnitureName = furnitureName;
    _onConfirm = std::move(callback);
    this->Show();
    UpdateVis(furnitureName, playAdsButtonOnly);
}

// Exactly one of the two buttons is active: the ad button when playAdsButtonOnly is true, the
// confirm button otherwise.
template <class T>
void UIFurnitureShopConfirmPopOutView<T>::UpdateVis(const std::string& furnitureName, bool playAdsButtonOnly) {
    if (_playAdsButton) _playAdsButton->GetEntity().SetActive(playAdsButtonOnly);
    if (_confirmBtn) _confirmBtn->GetEntity().SetActive(!playAdsButtonOnly);
    const Inventory::InventoryManager::Row* row = Inventory::InventoryManager::GetInventoryData(furnitureName);
    // A piece with no inventory row shows as 0 owned.
    if (_inventoryCount) JX::Shell::LocalStringExtension::SetInt(*_inventoryCount, "count", row ? row->Cnt : 0);
    const auto* ref = HouseDesignerDatabase::Instance().GetRef(furnitureName);
    if (_image) _image->SetSprite(ref ? ref->GetIcon().Path() : std::string());
    if (_pieceName) _pieceName->SetKey(ref ? "#FurnitureName_" + ref->GetFurnitureName() : std::string());
    if (_priceUnitView && ref) _priceUnitView->DoUpdateVisual(ref->GetSellingPriceUnit());
}

template <class T>
void UIFurnitureShopConfirmPopOutView<T>::OnConfirmClicked() {
    // The wallet is asked at the click, since PurchaseFurniture charges without asking. When the
    // money is short the page closes and the player is offered coins or gems, if that hook is set.
    if (!ShopPurchaseManager::CanAffordFurniture(_furnitureName)) {
        this->Hide();
        if (const auto& offer = ShopLinks::Current().ShowGetCoinOrGemFromAds) offer();
        return;
    }
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::ConfirmButton);
    const bool bought = ShopPurchaseManager::PurchaseFurniture(_furnitureName, false);
    // Moved to a local and the member emptied, so a callback that opens this page again can store
    // a new one without it being overwritten here.
    std::function<void(bool)> callback = std::move(_onConfirm);
    _onConfirm = nullptr;
    if (callback) callback(bought);
    this->Hide();
}

template <class T>
void UIFurnitureShopConfirmPopOutView<T>::OnPlayAdsButtonClicked() {
    const ShopLinks& links = ShopLinks::Current();
    // The order matters: calling an empty std::function throws, so CanShowRewardAd is tested
    // before it is called. With no ad to show the page stays open.
    if (!links.CanShowRewardAd || !links.CanShowRewardAd() || !links.ShowRewardAd) {
        GameLogger::LogError(T::ClassName, "No Ads To play");
        if (links.ShowNoAdsToPlayPopLog) links.ShowNoAdsToPlayPopLog();
        return;
    }
    // The ad ends after this method returns, when the page may be gone, hence the Ref tested in
    // the callback. The cast is valid because T derives from this template.
    engine::Ref<T> self(static_cast<T*>(this));
    links.ShowRewardAd("on sale furniture", [self](bool watched, const std::string& result) {
        if (self) self->OnAdEnded(watched, result);
    });
}

template <class T>
void UIFurnitureShopConfirmPopOutView<T>::OnAdEnded(bool watched, const std::string& result) {
    // An ad that was not watched to its end keeps the page and its callback, so the player can try
    // again.
    if (!watched) {
        GameLogger::Log(T::ClassName, "OnPlayAdConfirmButtonClicked: " + result);
        return;
    }
    // True means taken for an ad: the piece is added and marked sold out, but the wallet is not
    // charged.
    const bool taken = ShopPurchaseManager::PurchaseFurniture(_furnitureName, true);
    std::function<void(bool)> callback = std::move(_onConfirm);
    _onConfirm = nullptr;
    if (callback) callback(taken);
    if (const auto& reward = ShopLinks::Current().SendCouponReward) reward();
    this->Hide();
}

template <class T>
void UIFurnitureShopConfirmPopOutView<T>::OnHideInternal() {
    // A plain close tells the caller nothing.
    _onConfirm = nullptr;
    Page::OnHideInternal();
}

// The template's bodies are in this file, so each page class must be instantiated here. A further
// page needs a line here and a matching extern line in the header, or its methods will not link.
template class UIFurnitureShopConfirmPopOutView<UIFurnitureShopConfirmPopOutView_Paid>;
template class UIFurnitureShopConfirmPopOutView<UIFurnitureShopConfirmPopOutView_Normal>;

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIFurnitureShopConfirmPopOutView_Paid)
ENGINE_REGISTER(MyGame::Shop::UIFurnitureShopConfirmPopOutView_Normal)
