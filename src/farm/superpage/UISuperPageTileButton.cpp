/*
 * Passes a tap on a tile to the open page: the button's click leads to OnClicked, which hands over
 * _tileID.
 */
#include "farm/superpage/UISuperPageTileButton.h"

#include "engine/reflect/Registry.h"
#include "farm/superpage/UISuperPageManager.h"

namespace MyGame::SuperPage {

void UISuperPageTileButton::Describe(engine::Type<UISuperPageTileButton>& type) {
    type.Field("_button", &UISuperPageTileButton::_button).Field("_tileID", &UISuperPageTileButton::_tileID);
}

void UISuperPageTileButton::OnMade() {
    _button->OnClick.Add(this, &UISuperPageTileButton::OnClicked);
}

void UISuperPageTileButton::OnClicked() {
    // With no page instance the tap is dropped; otherwise the id tells OnClick which tile was
    // tapped.
    if (engine::Ref<UISuperPageManager> page = UISuperPageManager::Instance()) page->OnClick(_tileID);
}

} // namespace MyGame::SuperPage

ENGINE_REGISTER(MyGame::SuperPage::UISuperPageTileButton)
