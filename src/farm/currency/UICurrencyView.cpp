/*
 * Keeps the coin, gem and coupon texts in step with the balances held by PurchasingManager. A
 * currency message or a direct call leads to DoUpdateUI, which reads the balances afresh and
 * either writes them at once or rolls the texts towards them. The rolls share one tween cache,
 * emptied before each update so that two never drive the same text.
 */
#include "farm/currency/UICurrencyView.h"

#include "farm/wallet/PurchasingManager.h"
#include "framework/helpers/CurrencyExtension.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Wallet {

using JX::Shell::UIMessageCenter;
using Zu::Common::CurrencyExtension;

void UICurrencyView::Describe(engine::Type<UICurrencyView>& type) {
    type.Field("_coins", &UICurrencyView::_coins)
        .Field("_gems", &UICurrencyView::_gems)
        .Field("_adCoupons", &UICurrencyView::_adCoupons);
}

void UICurrencyView::OnEnable() {
    UIMessageCenter::Instance().AddReceiver(UIMessageCenter::OnCurrencyChanged, this,
                                            &UICurrencyView::OnCurrencyChanged);
    // Messages sent while the view was disabled did not reach it, so every number is redrawn at
    // once, without a roll.
    DoUpdateUI(true, PriceType::All);
}

void UICurrencyView::OnDisable() {
    UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::OnCurrencyChanged, this,
                                               &UICurrencyView::OnCurrencyChanged);
}

void UICurrencyView::OnDestroy() {
    _tweenCache.KillAll(false);
}

void UICurrencyView::OnCurrencyChanged(bool snap, PriceType priceType) {
    DoUpdateUI(snap, priceType);
}

void UICurrencyView::Show(engine::Text& text, int balance, bool snap) {
    if (snap)
        text.SetText(CurrencyExtension::ToCurrencyString(balance));
    else
        _tweenCache.Add(CurrencyExtension::ChangeNumberTo(text, balance, TweenDuration));
}

// The price type is read as bits: 1 redraws gems, 2 redraws coupons, and 3 redraws both. Coins are
// redrawn whatever the type.
void UICurrencyView::DoUpdateUI(bool snap, PriceType priceType) {
    _tweenCache.KillAll(false);
    const int bits = static_cast<int>(priceType);
    if (_coins) Show(*_coins, PurchasingManager::CoinsAmount(), snap);
    if (_gems && (bits & 1)) Show(*_gems, PurchasingManager::GemsAmount(), snap);
    if (_adCoupons && (bits & 2)) Show(*_adCoupons, PurchasingManager::AdCouponsAmount(), snap);
}

void UICurrencyView::DoUpdateUI(float percent) {
    // A new step starts from what the last one reached, so the last coin lands on the balance.
    _tweenCache.KillAll(false);
    // Unlike the overload above, this rolls all three texts, and it passes the percent on with the
    // full current balance as the target.
    const auto roll = [&](engine::Ref<engine::Text>& text, int balance) {
        if (text) _tweenCache.Add(CurrencyExtension::ChangeNumberTo(*text, balance, TweenDuration, percent));
    };
    roll(_coins, PurchasingManager::CoinsAmount());
    roll(_gems, PurchasingManager::GemsAmount());
    roll(_adCoupons, PurchasingManager::AdCouponsAmount());
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::UICurrencyView)
