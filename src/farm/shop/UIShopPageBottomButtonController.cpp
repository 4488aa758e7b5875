/*
 * Handles the shop's bottom bar and the badge for a claimable daily seed. A toggle turned on
 * raises its button's event, which the bar raises again for UIShopController. Selection set from
 * code goes the other way through ForceUpdateVisual and raises nothing. The badge works apart from
 * the bar and follows the notification message while it is enabled.
 */
#include "farm/shop/UIShopPageBottomButtonController.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/Toggle.h"
#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "shell/widgets/UIMessageCenter.h"
#include "shell/widgets/UIToggleImageComp.h"

namespace MyGame::Shop {

using JX::Shell::UIMessageCenter;

void UIShopPageBottomButton::Describe(engine::Type<UIShopPageBottomButton>& type) {
    type.Field("_shopName", &UIShopPageBottomButton::_shopName);
}

void UIShopPageBottomButton::OnMade() {
    // Either component may be missing; later uses check for that.
    _toggle = GetComponent<engine::Toggle>();
    _toggleImage = GetComponent<JX::Shell::UIToggleImageComp>();
    if (_toggle) _toggle->OnValueChanged.Add(this, &UIShopPageBottomButton::OnToggled);
}

void UIShopPageBottomButton::OnToggled(bool on) {
    // Turning off is ignored, so a switch that turns one toggle off and another on asks for a
    // single tab.
    if (on) OnShopButtonClicked.Raise(_shopName);
}

void UIShopPageBottomButton::ForceUpdateVisual(bool on, bool withSound) {
    // Setting the toggle without notifying keeps this change from coming back through OnToggled as
    // another tab request.
    if (_toggle) _toggle->SetIsOnWithoutNotify(on);
    if (_toggleImage) _toggleImage->ToggleVisual(on, withSound);
}

void UIShopPageBottomButtonController::Describe(engine::Type<UIShopPageBottomButtonController>& type) {
    type.Field("_buttons", &UIShopPageBottomButtonController::_buttons);
}

void UIShopPageBottomButtonController::OnMade() {
    for (const engine::Ref<UIShopPageBottomButton>& button : _buttons)
        if (button) button->OnShopButtonClicked.Add(this, &UIShopPageBottomButtonController::OnButtonClicked);
}

void UIShopPageBottomButtonController::ForceUpdateToggleButtonsVisual(ShopName shopName, bool) {
    // Every button is set, not just the chosen one, so the previous selection is cleared: for
    // Seed, the Seed button goes on and the rest off.
    for (const engine::Ref<UIShopPageBottomButton>& button : _buttons)
        if (button) button->ForceUpdateVisual(button->GetShopName() == shopName, false);
}

void UIShopButtonNotificationBadge::Describe(engine::Type<UIShopButtonNotificationBadge>& type) {
    type.Field("_newBadge", &UIShopButtonNotificationBadge::_newBadge);
}

void UIShopButtonNotificationBadge::OnEnable() {
    UIMessageCenter::Instance().AddReceiver(UIMessageCenter::UpdateNotificationBadgeUI, this,
                                            &UIShopButtonNotificationBadge::Refresh);
    // Messages sent while the badge was disabled did not reach it, so it reads the current state
    // at once.
    Refresh();
}

void UIShopButtonNotificationBadge::OnDisable() {
    // Takes the same message, receiver and method as the registration in OnEnable, so the two must
    // change together.
    UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::UpdateNotificationBadgeUI, this,
                                               &UIShopButtonNotificationBadge::Refresh);
}

void UIShopButtonNotificationBadge::Refresh() {
    if (_newBadge) _newBadge->SetActive(Farm::DailyFreeSeedHelper::HasSeedToClaim());
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIShopPageBottomButton)
ENGINE_REGISTER(MyGame::Shop::UIShopPageBottomButtonController)
ENGINE_REGISTER(MyGame::Shop::UIShopButtonNotificationBadge)
