/*
 * Runs the furniture tab: it fills the offer buttons, opens the purchase pop-out for a clicked
 * offer and has the dealer comment. The offers come from FurnitureShopHelper, which draws new ones
 * when they are due or when a refresh forces it; the controller keeps no copy. Opening the tab, a
 * purchase and a refresh all end in UpdateButtons, which puts the helper's current offers on the
 * buttons.
 */
#include "farm/shop/FurnitureShopController.h"

#include "engine/core/Entity.h"
#include "farm/shop/DealerRendererManager.h"
#include "farm/shop/FurnitureShopHelper.h"
#include "farm/shop/RefreshTimeLeftBase.h"
#include "farm/shop/ShopRefresh.h"
#include "farm/shop/UIDealerController.h"
#include "farm/shop/UIFurnitureShopButton.h"
#include "farm/shop/UIFurnitureShopConfirmPopOutView.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::Shop {

void FurnitureShopController::Describe(engine::Type<FurnitureShopController>& type) {
    type.Field("_onSaleFurnitureButton", &FurnitureShopController::_onSaleFurnitureButton)
        .Field("_furnitureButtons", &FurnitureShopController::_furnitureButtons)
        .Field("_refreshBtn", &FurnitureShopController::_refreshBtn)
        .Field("_refreshTimeLeft", &FurnitureShopController::_refreshTimeLeft)
        .Field("_uiDealer", &FurnitureShopController::_uiDealer)
        .Field("_refreshDialogSetting", &FurnitureShopController::_refreshDialogSetting);
}

void FurnitureShopController::OnMade() {
    for (const engine::Ref<UIFurnitureShopButton>& button : _furnitureButtons)
        if (button) button->OnClicked.Add(this, &FurnitureShopController::OnListButtonClicked);
    if (_onSaleFurnitureButton)
        _onSaleFurnitureButton->OnClicked.Add(this, &FurnitureShopController::OnOnSaleButtonClicked);
    if (_refreshBtn) _refreshBtn->OnClick.Add(this, &FurnitureShopController::OnRefreshBtnClicked);
}

void FurnitureShopController::DoUpdateUI() {
    if (engine::Ref<DealerRendererManager> dealers = DealerRendererManager::Instance())
        dealers->Config(ShopName::Furniture);
    // Not forced: the offers stay as they were unless a restock is due.
    UpdateButtons(false, true);
    TryPlayVisitDialog();
}

void FurnitureShopController::UpdateButtons(bool forceRefresh, bool snap) {
    // Both are pointers to the stored offers, good until the next save replaces them, so they are
    // used here and not kept.
    auto [list, onSale] = FurnitureShopHelper::GetSellingFurnitureListAndOnSale(forceRefresh);
    for (size_t i = 0; i < _furnitureButtons.size(); ++i) {
        const engine::Ref<UIFurnitureShopButton>& button = _furnitureButtons[i];
        if (!button) continue;
        // A short draw leaves fewer offers than buttons; the spare buttons are hidden.
        const bool shown = i < list->size();
        button->GetEntity().SetActive(shown);
        // Each button starts a thirtieth later than the one before, so they appear in a row:
        // button 3 gets a delay of 0.1.
        if (shown) button->DoUpdateUI((*list)[i], snap, static_cast<float>(i) / 30.0f);
    }
    // The on-sale offer may be none, before the first draw or with an empty shop.
    if (_onSaleFurnitureButton) {
        _onSaleFurnitureButton->GetEntity().SetActive(onSale != nullptr);
        if (onSale) _onSaleFurnitureButton->DoUpdateUI(*onSale, true, 0.0f);
    }
    // Ticked after the offers are fetched, because a new draw moves the time of the next restock
    // that the countdown shows.
    if (_refreshTimeLeft) _refreshTimeLeft->Tick();
}

void FurnitureShopController::TryPlayVisitDialog() {
    auto& record = JX::Data::GeneralDataManager::Data;
    if (!record) return;
    JX::Data::UserShopData& shop = record->UserShopData;
    if (!shop.HasVisitFurnitureShop) {
        shop.HasVisitFurnitureShop = true;
        // Both flags are set, so returning to the tab in the same session does not play the daily
        // greeting on top of the first one.
        shop.HasVisitFurnitureShopThisShopSession = true;
        if (_uiDealer) _uiDealer->PlayDialog(DealerDialogType::FurnitureShop_FirstTimeVisit, true);
    } else if (!shop.HasVisitFurnitureShopThisShopSession) {
        shop.HasVisitFurnitureShopThisShopSession = true;
        if (_uiDealer) _uiDealer->PlayDialog(DealerDialogType::FurnitureShop_DailyVisit, true);
    }
}

void FurnitureShopController::OnFurnitureButtonClicked(const std::string& furniture, bool adsOnly) {
    engine::Ref<FurnitureShopController> self(this);
    auto callback = [self](bool bought) {
        // The pop-out may answer after this tab is gone, so the Ref is tested first.
        if (self) self->OnBought(bought);
    };
    engine::Transform* parent = JX::Shell::MainUI::ShopPagesParent();
    if (adsOnly) {
        if (auto page = UIFurnitureShopConfirmPopOutView_Normal::CreateSingleton(parent))
            page->DoShow(furniture, true, callback);
    } else if (auto page = UIFurnitureShopConfirmPopOutView_Paid::CreateSingleton(parent)) {
        page->DoShow(furniture, false, callback);
    }
}

void FurnitureShopController::OnBought(bool bought) {
    // A cancelled purchase changes nothing, so there is no line and no redraw.
    if (!bought) return;
    if (_uiDealer) _uiDealer->PlayDialog(DealerDialogType::FurnitureShop_JustBought, true);
    // Redraws the offers, normally the same ones, so the buttons reflect the purchase.
    UpdateButtons(false, true);
}

void FurnitureShopController::OnRefreshBtnClicked() {
    ShopRefresh::Run(_refreshTimeLeft.Get(), _refreshDialogSetting, "refresh furniture shop", _uiDealer.Get(),
                     DealerDialogType::FurnitureShop_Refresh, [self = engine::Ref(this)] {
                         // Forced, so new offers come even before the two hours are up. The save
                         // stamps the time again: a refresh at 11:00 moves the next restock to
                         // 13:00.
                         if (self) self->UpdateButtons(true, false);
                     });
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::FurnitureShopController)
