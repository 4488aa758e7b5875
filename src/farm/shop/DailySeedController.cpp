/*
 * Runs the daily free seed tab, from drawing the seed buttons to claiming a seed through a confirm
 * pop-out. A click on a seed button raises its name to the controller, which opens the pop-out; a
 * confirmed answer comes back through a callback and leads to the claim, the pop-out for the new
 * seed and a redraw. What the tab shows follows from the shop block of the save record and from
 * DailyFreeSeedHelper, so UpdateButtons has to run again after that state changes. Callbacks that
 * may come late hold a Ref to the controller and test it before use.
 */
#include "farm/shop/DailySeedController.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/vector/VectorSprite.h"
#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/plants/PlantLut.h"
#include "farm/shop/DealerRendererManager.h"
#include "farm/shop/RefreshTimeLeftBase.h"
#include "farm/shop/ShopLinks.h"
#include "farm/shop/ShopPopIn.h"
#include "farm/shop/UIDealerController.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Shop {

using Farm::DailyFreeSeedHelper;
using Farm::Data::DailySeedState;

namespace {
// Points into the save record itself, so a write through it changes the record; null while there
// is no record, which callers have to check.
JX::Data::UserShopData* ShopData() {
    auto& record = JX::Data::GeneralDataManager::Data;
    return record ? &record->UserShopData : nullptr;
}
} // namespace

void UIDailySeedButton::Describe(engine::Type<UIDailySeedButton>& type) {
    type.Field("_button", &UIDailySeedButton::_button)
        .Field("_image", &UIDailySeedButton::_image)
        .Field("_greyMaterial", &UIDailySeedButton::_greyMaterial)
        .Field("_colorfulMaterial", &UIDailySeedButton::_colorfulMaterial);
}

void UIDailySeedButton::OnMade() {
    if (_button) _button->OnClick.Add(this, &UIDailySeedButton::OnClick);
}

void UIDailySeedButton::OnDestroy() {
    // The pop-in callback from DoUpdate holds a bare this, so its tweens must not outlive the
    // button.
    _tweens.KillAll(false);
}

void UIDailySeedButton::DoUpdate(const std::string& seedName, bool snap, float delay) {
    _seedName = seedName;
    // The name is captured by value because the callback may run after the caller's string is
    // gone.
    ShopPopIn::Run(*this, _tweens, snap, delay, [this, seedName] { UpdateButtonVisual(seedName); });
}

void UIDailySeedButton::UpdateButtonVisual(const std::string& seedName) {
    const Farm::PlantConfig* config = Farm::PlantLut::Instance().GetConfig(seedName);
    if (_image) _image->SetSprite(config ? config->SeedIcon.Path() : std::string());
    const JX::Data::UserShopData* shop = ShopData();
    // Without a save record nothing counts as claimed, so the button then depends on the config
    // alone.
    const bool claimed = shop && std::ranges::find(shop->HasClaimedSeeds, seedName) != shop->HasClaimedSeeds.end();
    // A name with no plant config gets an empty sprite path and a disabled button, so it cannot be
    // picked.
    SetInteractable(!claimed && config);
}

void UIDailySeedButton::SetInteractable(bool on) {
    if (_button) _button->SetInteractable(on);
    // The material follows the same flag as the button, so grey and not clickable go together; an
    // unset asset passes null to the image.
    const engine::Asset<engine::MaterialAsset>& material = on ? _colorfulMaterial : _greyMaterial;
    if (_image) _image->SetMaterial(material ? material->Get() : nullptr);
}

void UIDailySeedConfirmPopOutView::Describe(engine::Type<UIDailySeedConfirmPopOutView>& type) {
    DescribePage(type);
    type.Field("_seedImage", &UIDailySeedConfirmPopOutView::_seedImage)
        .Field("_confirmButton", &UIDailySeedConfirmPopOutView::_confirmButton)
        .Field("_bagFullNote", &UIDailySeedConfirmPopOutView::_bagFullNote);
}

void UIDailySeedConfirmPopOutView::OnMade() {
    // The close button closes without claiming, as the back key does.
    _backButton->OnClick.Add(this, &UIDailySeedConfirmPopOutView::Close);
    if (_confirmButton) _confirmButton->OnClick.Add(this, &UIDailySeedConfirmPopOutView::Confirm);
}

void UIDailySeedConfirmPopOutView::DoShow(const std::string& seedName, std::function<void(bool)> callback) {
    Show();
    _callback = std::move(callback);
    _seedName = seedName;
    const Farm::PlantConfig* config = Farm::PlantLut::Instance().GetConfig(seedName);
    if (_seedImage) _seedImage->SetSprite(config ? config->SeedIcon.Path() : std::string());
    const bool full = Inventory::InventoryManager::IsSeedBagFull();
    if (_bagFullNote) _bagFullNote->SetActive(full);
    // With a full bag the confirm button is disabled, so the player can only leave through Close,
    // and the note tells why.
    if (_confirmButton) _confirmButton->SetInteractable(!full);
}

void UIDailySeedConfirmPopOutView::Confirm() {
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::ConfirmButton);
    Hide();
    _seedName.clear();
    // The callback is moved out and the member emptied before the call, so a callback that opens
    // this pop-out again can store a new one without it being wiped afterwards. A moved-from
    // std::function has no specified content, hence the explicit null.
    std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(true);
}

// Does not run the callback: the asker hears only of a confirmation, never a false.
void UIDailySeedConfirmPopOutView::Close() {
    Hide();
    _seedName.clear();
}

void DailySeedController::Describe(engine::Type<DailySeedController>& type) {
    type.Field("_seedButtons", &DailySeedController::_seedButtons)
        .Field("_comeToSeeTomorrowText", &DailySeedController::_comeToSeeTomorrowText)
        .Field("_getOneMoreButton", &DailySeedController::_getOneMoreButton)
        .Field("_leftTime", &DailySeedController::_leftTime)
        .Field("_uiDealer", &DailySeedController::_uiDealer)
        .Field("_getOneMoreSeedPrice", &DailySeedController::_getOneMoreSeedPrice);
}

void DailySeedController::OnMade() {
    if (_getOneMoreButton) _getOneMoreButton->OnClick.Add(this, &DailySeedController::OnGetOneMoreClicked);
    for (const engine::Ref<UIDailySeedButton>& button : _seedButtons)
        if (button) button->OnSelected.Add(this, &DailySeedController::OnSeedSelected);
    if (_leftTime) _leftTime->OnRefeshTimeUp.Add(this, &DailySeedController::OnRefeshTimeUp);
}

void DailySeedController::DoUpdateUI() {
    // Comes before the visit dialog because fetching the list can renew the day's state, and
    // PlayDialog picks its line from that state.
    UpdateButtons(true);
    if (engine::Ref<DealerRendererManager> dealers = DealerRendererManager::Instance())
        dealers->Config(ShopName::DailySeed);
    TryPlayVisitDialog();
}

void DailySeedController::OnRefeshTimeUp() {
    // Not snapped, unlike the other redraws, since here the seeds change while the player may be
    // looking at the tab.
    UpdateButtons(false);
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::Shop_Refresh);
}

void DailySeedController::UpdateButtons(bool snap) {
    // Fetched before HasSeedToClaim is asked, because the fetch renews an outdated list; the other
    // way round, the answer could belong to yesterday's seeds.
    const std::vector<std::string> list = DailyFreeSeedHelper::GetDailySeedList();
    if (DailyFreeSeedHelper::HasSeedToClaim())
        ShowDailySeed(list, snap);
    else
        CloseDailyPick();
}

void DailySeedController::ShowDailySeed(const std::vector<std::string>& list, bool snap) {
    if (_comeToSeeTomorrowText) _comeToSeeTomorrowText->SetActive(false);
    if (_getOneMoreButton) _getOneMoreButton->GetEntity().SetActive(false);
    // Button i shows seed i; the shorter of the two lists ends the loop, so neither is read past
    // its end.
    for (size_t i = 0; i < _seedButtons.size() && i < list.size(); ++i) {
        if (!_seedButtons[i]) continue;
        _seedButtons[i]->GetEntity().SetActive(true);
        _seedButtons[i]->DoUpdate(list[i], snap, 0.0f);
    }
}

void DailySeedController::CloseDailyPick() {
    if (_comeToSeeTomorrowText) _comeToSeeTomorrowText->SetActive(true);
    const JX::Data::UserShopData* shop = ShopData();
    // One more seed is on offer only after a claim and while some of today's are left: with three
    // seeds and one claimed, 1 < 3 shows the button, with all three claimed 3 < 3 hides it.
    const bool oneMore = shop && shop->DailySeedState == DailySeedState::SeedClaimed &&
                         shop->HasClaimedSeeds.size() < shop->DailySeedList.size();
    if (_getOneMoreButton) _getOneMoreButton->GetEntity().SetActive(oneMore);
    for (const engine::Ref<UIDailySeedButton>& button : _seedButtons)
        if (button) button->GetEntity().SetActive(false);
}

void DailySeedController::TryPlayVisitDialog() {
    JX::Data::UserShopData* shop = ShopData();
    if (!shop) return;
    if (!shop->HasVisitDailySeedShop) {
        shop->HasVisitDailySeedShop = true;
        // The first visit also counts as this session's visit; otherwise coming back to the tab
        // would play a second greeting in the same session.
        shop->HasVisitDailySeedThisShopSession = true;
        if (_uiDealer) _uiDealer->PlayDialog(DealerDialogType::DailySeedShop_FirstTimeVisit, true);
    } else if (!shop->HasVisitDailySeedThisShopSession) {
        shop->HasVisitDailySeedThisShopSession = true;
        // Later sessions get a line that fits the claim state instead of the introduction.
        PlayDialog();
    }
}

void DailySeedController::PlayDialog() {
    const JX::Data::UserShopData* shop = ShopData();
    if (!shop || !_uiDealer) return;
    switch (shop->DailySeedState) {
    case DailySeedState::WaitingForClaim:
        _uiDealer->PlayDialog(DealerDialogType::DailySeed_WaitingForClaim, true);
        break;
    case DailySeedState::SeedClaimed:
        _uiDealer->PlayDialog(DealerDialogType::DailySeed_UseCouponToClaimAnotherSeed, true);
        break;
    case DailySeedState::AllSeedsClaimed:
        _uiDealer->PlayDialog(DealerDialogType::DailySeedShop_NoSeedToClaimAndComeBackTomorrow, true);
        break;
    // Any other state leaves the dealer silent.
    default: break;
    }
}

void DailySeedController::OnGetOneMoreClicked() {
    const auto& confirm = ShopLinks::Current().ShopPurchaseConfirmPopOut;
    if (!confirm) return;
    engine::Ref<DailySeedController> self(this);
    confirm(
        JX::Shell::LocalizationManager::GetLocalizedStr("@UI_Shop$GetOneMoreSeed"), _getOneMoreSeedPrice,
        [self](bool paid) {
            // The answer may arrive after the tab is gone, so the Ref is tested along with the
            // payment.
            if (!paid || !self) return;
            if (self->_uiDealer) self->_uiDealer->PlayDialog(DealerDialogType::DailySeed_JustUsedCouponSuccess, true);
            // Paying grants no seed by itself: it puts the state back to waiting, so the redraw
            // below offers the seeds again, with those already claimed still greyed.
            if (JX::Data::UserShopData* shop = ShopData()) shop->DailySeedState = DailySeedState::WaitingForClaim;
            self->UpdateButtons(true);
        },
        "get one more daily seed");
}

void DailySeedController::OnSeedSelected(const std::string& seedName) {
    engine::Ref<DailySeedController> self(this);
    // The name is copied into the callback because the parameter refers to the button's own
    // string, which a later DoUpdate replaces.
    JX::Shell::MainUI::ShowDailySeedConfirmPopOutView(seedName, [self, seedName](bool confirmed) {
        if (confirmed && self) self->OnClaimConfirmed(seedName);
    });
}

void DailySeedController::OnClaimConfirmed(const std::string& seedName) {
    // Renew first: the pop-out may have stayed open past 04:00 with a seed of the old list.
    DailyFreeSeedHelper::GetDailySeedList();
    // A refused claim ends here, before anything is recorded or granted; the redraw replaces the
    // buttons the player chose from with the current ones.
    if (!DailyFreeSeedHelper::ConfirmClaimSeed(seedName)) {
        UpdateButtons(true);
        return;
    }
    JX::Shell::MyAnalyticsManager::Record_ClaimDailySeed(seedName);
    if (const auto& grant = ShopLinks::Current().ShowGetSeedPopOut) grant(seedName);
    UpdateButtons(true);
    // Runs after the claim, so the dealer's line matches the new state, such as the coupon hint
    // while seeds are left.
    PlayDialog();
    // Sent last, so that listeners refreshing their badges see the claim already made.
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateNotificationBadgeUI);
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIDailySeedButton)
ENGINE_REGISTER(MyGame::Shop::UIDailySeedConfirmPopOutView)
ENGINE_REGISTER(MyGame::Shop::DailySeedController)
