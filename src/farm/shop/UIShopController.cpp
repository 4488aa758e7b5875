/*
 * Runs the shop page and switches between its three tabs. DoShow prepares sound, visit flags,
 * wallet and bottom bar, then selects the first tab; later clicks on the bar arrive in ToggleShops
 * directly. ToggleShops turns on the matching page and DoUpdateUIForShop has that tab's controller
 * redraw itself. Hiding the page undoes the sound and wallet changes, so both halves must stay in
 * step.
 */
#include "farm/shop/UIShopController.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Codec.h"
#include "farm/currency/UICurrencyView.h"
#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "farm/records/PriceUnit.h"
#include "farm/shop/DailySeedController.h"
#include "farm/shop/FurnitureShopController.h"
#include "farm/shop/ShopLinks.h"
#include "farm/shop/UISeedAndFertilizerShopController.h"
#include "farm/shop/UIShopPageBottomButtonController.h"
#include "framework/kernel/CustomEventCenter.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Shop {

using JX::Shell::GameAudioLut;
using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;
using JX::Shell::UIMessageCenter;

void UIShopController::ShopDicInfo::Describe(engine::Type<ShopDicInfo>& type) {
    type.Field("Page", &ShopDicInfo::Page);
}

void UIShopController::Describe(engine::Type<UIShopController>& type) {
    DescribePage(type);
    type.Field("_shopDic", &UIShopController::_shopDic)
        .Field("_dailySeedController", &UIShopController::_dailySeedController)
        .Field("_seedAndFertilizerShopController", &UIShopController::_seedAndFertilizerShopController)
        .Field("_furnitureShopController", &UIShopController::_furnitureShopController)
        .Field("_uiCurrencyView", &UIShopController::_uiCurrencyView)
        .Field("_uiShopPageBottomButtonController", &UIShopController::_uiShopPageBottomButtonController);
}

void UIShopController::OnMade() {
    UISinglePage::OnMade();
    // The bar passes on the clicks of its buttons, so this one subscription covers all tabs.
    if (_uiShopPageBottomButtonController)
        _uiShopPageBottomButtonController->OnShopButtonClicked.Add(this, &UIShopController::ToggleShops);
}

void UIShopController::DoShow(ShopName shopName) {
    // The preload hook is optional and may be unset.
    if (const auto& preload = ShopLinks::Current().TryLoadRewardAd) preload();
    GameAudioLut::SetSceneSoundActive(false);
    GameAudioLut::Play(JX::Shell::UISound::Shop_Show);
    // This must come before ToggleShops below. The seed tab reads its session flag while updating
    // and sets it after greeting; clearing it later would make the dealer greet again when the
    // player switches tabs and returns.
    if (auto& record = JX::Data::GeneralDataManager::Data) {
        record->UserShopData.HasVisitFurnitureShopThisShopSession = false;
        record->UserShopData.HasVisitSeedShopThisShopSession = false;
        record->UserShopData.HasVisitDailySeedThisShopSession = false;
    }
    Farm::DailyFreeSeedHelper::GetDailySeedList();
    JX::Shell::MyAnalyticsManager::Record_UI_Enter(JX::Shell::UIModule::Shop);
    Show();
    JX::Shell::MainUI::CoverWallet(true);
    // This only sets how the bar looks and raises no click event, so the tab still has to be
    // selected by the ToggleShops call that follows.
    if (_uiShopPageBottomButtonController)
        _uiShopPageBottomButtonController->ForceUpdateToggleButtonsVisual(shopName, false);
    ToggleShops(shopName);
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent("ToMainUIActive", &GetEntity());
}

void UIShopController::ToggleShops(ShopName shopName) {
    _currentShop = shopName;
    // Pages are matched by the enum's name: for Seed, the page keyed with that name is turned on
    // and the others off. Without a name every page is hidden, and the null check keeps the key
    // from being compared with a null pointer.
    const char* wanted = engine::EnumToName(shopName);
    for (auto& [key, info] : _shopDic)
        if (info.Page) info.Page->SetActive(wanted && key == wanted);
    // The page is already active when its controller updates, so anything started there runs on a
    // visible tab.
    DoUpdateUIForShop(shopName);
}

void UIShopController::DoUpdateUIForShop(ShopName shopName) {
    // Opening a tab completes the guide step that pointed to it, then updates that tab alone.
    switch (shopName) {
    case ShopName::Furniture:
        GuideManager::TryMarkGuideComplete(GuideMessage::S65_Shop_FurnitureShop_Notification);
        if (_furnitureShopController) _furnitureShopController->DoUpdateUI();
        break;
    case ShopName::Seed:
        GuideManager::TryMarkGuideComplete(GuideMessage::S64_Shop_SeedShop_Notification);
        if (_seedAndFertilizerShopController) _seedAndFertilizerShopController->DoUpdateUI();
        break;
    case ShopName::DailySeed:
        GuideManager::TryMarkGuideComplete(GuideMessage::S63_Shop_DailySeed_Notification);
        if (_dailySeedController) _dailySeedController->DoUpdateUI();
        break;
    }
    // Sent after the tab has updated, so badges such as UIShopButtonNotificationBadge check their
    // state again with the tab's changes in place.
    UIMessageCenter::Instance().Send(UIMessageCenter::UpdateNotificationBadgeUI);
    UIMessageCenter::Instance().Send(UIMessageCenter::OnCurrencyChanged, true, Wallet::PriceType::All);
}

void UIShopController::OnHideInternal() {
    UISinglePage::OnHideInternal();
    // Each call from here on reverses one in DoShow: the wallet cover, the main UI event and the
    // scene sound. A new change there needs its counterpart here.
    JX::Shell::MainUI::CoverWallet(false);
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent("ToMainUIIdle", &GetEntity());
    GameAudioLut::SetSceneSoundActive(true);
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIShopController)
ENGINE_REGISTER(MyGame::Shop::UIShopController::ShopDicInfo)
