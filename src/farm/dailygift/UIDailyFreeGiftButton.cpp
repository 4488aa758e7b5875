/*
 * Paints the gift tile from DailyFreeGiftHelper's answer and turns a click into a claim. OnMade
 * hooks up the click and OnStart paints the first look; after a claim the same UpdateVisual
 * repaints the tile from the new stamp. The images, texts and badge may be left unbound, but the
 * claim button must be set.
 */
#include "farm/dailygift/UIDailyFreeGiftButton.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Registry.h"
#include "farm/dailygift/DailyFreeGiftHelper.h"
#include "farm/dailygift/UIDailyFreeGiftNotificationBadge.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::DailyGift {

void UIDailyFreeGiftButton::Describe(engine::Type<UIDailyFreeGiftButton>& type) {
    type.Field("_buttonBg", &UIDailyFreeGiftButton::_buttonBg)
        .Field("_claimedImage", &UIDailyFreeGiftButton::_claimedImage)
        .Field("_toClaimImage", &UIDailyFreeGiftButton::_toClaimImage)
        .Field("_claimButton", &UIDailyFreeGiftButton::_claimButton)
        .Field("_claimText", &UIDailyFreeGiftButton::_claimText)
        .Field("_hasClaimedText", &UIDailyFreeGiftButton::_hasClaimedText)
        .Field("_newBadge", &UIDailyFreeGiftButton::_newBadge);
}

void UIDailyFreeGiftButton::OnMade() {
    _claimButton->OnClick.Add(this, &UIDailyFreeGiftButton::HandleClaim);
}

void UIDailyFreeGiftButton::OnStart() {
    UpdateVisual();
}

void UIDailyFreeGiftButton::UpdateVisual() {
    if (_newBadge) _newBadge->UpdateNotificationBadge();
    const bool due = DailyFreeGiftHelper::HasGiftToClaimToday();
    if (_buttonBg) _buttonBg->SetSprite(due ? _toClaimImage : _claimedImage);
    if (_claimText) _claimText->SetActive(due);
    if (_hasClaimedText) _hasClaimedText->SetActive(!due);
    // The claim itself does not test whether a gift is due, so this switch is what keeps a second
    // click from claiming again.
    _claimButton->SetInteractable(due);
}

void UIDailyFreeGiftButton::HandleClaim() {
    DailyFreeGiftHelper::ClaimFreeGift();
    UpdateVisual();
    // Sent last, when the stamp is already written, so listeners that ask again get the new
    // answer.
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateNotificationBadgeUI);
}

} // namespace MyGame::DailyGift

ENGINE_REGISTER(MyGame::DailyGift::UIDailyFreeGiftButton)
