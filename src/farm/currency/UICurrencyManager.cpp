/*
 * Fronts the scene's currency bar for other code: it shows or hides the bar, forwards number
 * updates to the currency view and plays the reward effects. Its parts are optional references,
 * each checked before use, so a bar lacking one skips just that piece.
 */
#include "farm/currency/UICurrencyManager.h"

#include <string>

#include "engine/core/Entity.h"

namespace MyGame::Wallet {

void UICurrencyManager::Describe(engine::Type<UICurrencyManager>& type) {
    type.Field("_coinsAnchor", &UICurrencyManager::_coinsAnchor)
        .Field("_uiCurrencyView", &UICurrencyManager::_uiCurrencyView)
        .Field("_coinsButton", &UICurrencyManager::_coinsButton)
        .Field("_coinIcon", &UICurrencyManager::_coinIcon)
        .Field("_getItemEffect", &UICurrencyManager::_getItemEffect)
        .Field("_getCoinText", &UICurrencyManager::_getCoinText)
        .Field("_bounceDuration", &UICurrencyManager::_bounceDuration);
}

void UICurrencyManager::SetVisible(bool on, bool forceSnapUpdateValue, bool interactable) {
    const engine::Ref<UICurrencyManager> bar = Instance();
    if (!bar) return;
    bar->GetEntity().SetActive(on);
    if (bar->_uiCurrencyView) bar->_uiCurrencyView->DoUpdateUI(forceSnapUpdateValue, PriceType::All);
    if (bar->_coinsButton) bar->_coinsButton->SetInteractable(interactable);
}

// The text is set before the animation starts, so a new amount rises with its own number; the
// effect's icon stays as it was.
void UICurrencyManager::PlayAddingEffect(int coinCount) {
    if (!_getItemEffect) return;
    if (_getCoinText) _getCoinText->SetText("+" + std::to_string(coinCount));
    _getItemEffect->PlayAnim();
}

void UICurrencyManager::PlayNumberScrollingByPercent(float percent) {
    if (_uiCurrencyView) _uiCurrencyView->DoUpdateUI(percent);
}

// The peak is taken from the icon's scale at the time of the call, while the end is fixed at 1.
// From rest it goes 1, 1.1, 1; a call that interrupts a bounce at 1.05 peaks at 1.155 and still
// settles at 1.
void UICurrencyManager::PlayCoinBounceAnim() {
    _tweenCache.KillAll(false);
    if (!_coinIcon) return;
    engine::Transform& icon = *_coinIcon;
    engine::Sequence bounce = engine::Tween::NewSequence();
    bounce.Append(engine::Tween::Scale(icon, icon.LocalScale() * 1.1f, _bounceDuration))
        .Append(engine::Tween::Scale(icon, 1.0f, 0.1f));
    _tweenCache.Add(bounce);
}

void UICurrencyManager::OnDestroy() {
    _tweenCache.KillAll(false);
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::UICurrencyManager)
