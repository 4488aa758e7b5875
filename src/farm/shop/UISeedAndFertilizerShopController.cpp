/*
 * Fills the seed tab's buttons from the current offers and routes what the player clicks.
 * DoUpdateUI is the way in: it redraws the buttons without asking for new offers, then lets the
 * dealer greet the player. A clicked seed opens the confirm pop-out, whose callback redraws the
 * buttons, while the refresh button goes through ShopRefresh::Run, whose callback asks for a
 * forced list. Both callbacks test their reference to this controller before using it.
 */
#include "farm/shop/UISeedAndFertilizerShopController.h"

#include "farm/shop/DealerRendererManager.h"
#include "farm/shop/RefreshTimeLeftBase.h"
#include "farm/shop/SeedShopHelper.h"
#include "farm/shop/ShopRefresh.h"
#include "farm/shop/UIDealerController.h"
#include "farm/shop/UISeedShopConfirmPopOutView.h"
#include "farm/shop/UISellingSeedButton.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::Shop {

void UISeedAndFertilizerShopController::Describe(engine::Type<UISeedAndFertilizerShopController>& type) {
    type.Field("_seedButtons", &UISeedAndFertilizerShopController::_seedButtons)
        .Field("_refreshBtn", &UISeedAndFertilizerShopController::_refreshBtn)
        .Field("_refreshTimeLeft", &UISeedAndFertilizerShopController::_refreshTimeLeft)
        .Field("_uiDealer", &UISeedAndFertilizerShopController::_uiDealer)
        .Field("_refreshDialogSetting", &UISeedAndFertilizerShopController::_refreshDialogSetting);
}

void UISeedAndFertilizerShopController::OnMade() {
    // Slots may be empty, so null entries are skipped here and again in UpdateButtons.
    for (const engine::Ref<UISellingSeedButton>& button : _seedButtons)
        if (button) button->OnClicked.Add(this, &UISeedAndFertilizerShopController::OnSeedButtonClicked);
    if (_refreshBtn) _refreshBtn->OnClick.Add(this, &UISeedAndFertilizerShopController::OnRefreshBtnClicked);
}

void UISeedAndFertilizerShopController::DoUpdateUI() {
    if (engine::Ref<DealerRendererManager> dealers = DealerRendererManager::Instance()) dealers->Config(ShopName::Seed);
    UpdateButtons(false, true);
    TryPlayVisitDialog();
}

// forceRefresh goes to the offer lookup and snap to each button's pop-in, so the two can be chosen
// apart.
void UISeedAndFertilizerShopController::UpdateButtons(bool forceRefresh, bool snap) {
    const std::vector<Data::SellingSeedData>& list = SeedShopHelper::GetSellingSeedList(forceRefresh);
    for (size_t i = 0; i < _seedButtons.size(); ++i) {
        const engine::Ref<UISellingSeedButton>& button = _seedButtons[i];
        if (!button) continue;
        // Slot i shows offer i. With three slots and two offers, slot 2 is hidden; offers past the
        // last slot are not drawn.
        const bool shown = i < list.size();
        button->GetEntity().SetActive(shown);
        // The delay grows by 1/20 a slot, giving 0, 0.05 and 0.1 for the first three, so the
        // buttons come in one after another.
        if (shown) button->DoUpdateUI(list[i], snap, static_cast<float>(i) / 20.0f);
    }
    if (_refreshTimeLeft) _refreshTimeLeft->Tick();
}

void UISeedAndFertilizerShopController::TryPlayVisitDialog() {
    auto& record = JX::Data::GeneralDataManager::Data;
    if (!record) return;
    JX::Data::UserShopData& shop = record->UserShopData;
    // A first visit sets both flags, so coming back to the tab during the same opening does not
    // add the daily greeting. UIShopController::DoShow clears the session flag for the next
    // opening.
    if (!shop.HasVisitSeedShop) {
        shop.HasVisitSeedShop = true;
        shop.HasVisitSeedShopThisShopSession = true;
        if (_uiDealer) _uiDealer->PlayDialog(DealerDialogType::SeedAndFertilizerShop_FirstTimeVisit, true);
    } else if (!shop.HasVisitSeedShopThisShopSession) {
        shop.HasVisitSeedShopThisShopSession = true;
        if (_uiDealer) _uiDealer->PlayDialog(DealerDialogType::SeedAndFertilizerShop_DailyVisit, true);
    }
}

void UISeedAndFertilizerShopController::OnSeedButtonClicked(const std::string& plantName) {
    engine::Ref<UISeedShopConfirmPopOutView> page =
        UISeedShopConfirmPopOutView::CreateSingleton(JX::Shell::MainUI::ShopPagesParent());
    if (!page) return;
    engine::Ref<UISeedAndFertilizerShopController> self(this);
    // The pop-out calls this after each purchase attempt and once more on hiding. The result is
    // ignored, as the buttons are redrawn from the existing offers either way.
    page->DoShow(plantName, [self](bool) {
        if (self) self->UpdateButtons(false, true);
    });
}

void UISeedAndFertilizerShopController::OnRefreshBtnClicked() {
    ShopRefresh::Run(_refreshTimeLeft.Get(), _refreshDialogSetting, "refresh seed shop", _uiDealer.Get(),
                     DealerDialogType::SeedAndFertilizerShop_Refresh, [self = engine::Ref(this)] {
                         if (self) self->UpdateButtons(true, false);
                     });
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UISeedAndFertilizerShopController)
