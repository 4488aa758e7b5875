#include "farm/wallet/UIPurchaseConfirmPopOut.h"

#include "farm/wallet/PurchasingManager.h"

namespace MyGame::Wallet {

void UIPurchaseConfirmPopOut::Describe(engine::Type<UIPurchaseConfirmPopOut>& type) {
    DescribePage(type);
    type.Field("_confirmButton", &UIPurchaseConfirmPopOut::_confirmButton)
        .Field("_title", &UIPurchaseConfirmPopOut::_title)
        .Field("_priceView", &UIPurchaseConfirmPopOut::_priceView);
}

void UIPurchaseConfirmPopOut::OnMade() {
    UISinglePage::OnMade();
    _confirmButton->OnClick.Add(this, &UIPurchaseConfirmPopOut::OnConfirm);
}

void UIPurchaseConfirmPopOut::DoShow(const std::string& title, const PriceUnit& priceUnit,
                                     std::function<void(bool)> callback, const std::string& reason) {
    _reason = reason;
    _onCallback = std::move(callback);
    _priceUnit = priceUnit;
    if (_title) _title->SetText(title);
    if (_priceView) _priceView->DoUpdateVisual(priceUnit);
    Show();
}

void UIPurchaseConfirmPopOut::OnConfirm() {
    // The page goes first, so that what comes next (the caller's next page, or the offer of coins) opens above it on
    // the back-key stack and a new request from the callback is not hidden with this one.
    Hide();
    if (PurchasingManager::CanAfford(_priceUnit)) {
        PurchasingManager::Purchase(_priceUnit, _reason);
        // Taken out first: the caller may ask for the next confirmation from inside its callback.
        std::function<void(bool)> callback = std::move(_onCallback);
        _onCallback = nullptr;
        _reason.clear();
        if (callback) callback(true);
    } else if (ShowGetCoinOrGemFromAds) {
        ShowGetCoinOrGemFromAds();
    }
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::UIPurchaseConfirmPopOut)
