/*
 * Presents a price and a question about extending the home. The price is drawn once, when the
 * scene reports that it is initialized; a click on the button records the visit for analytics and
 * opens a dialog with the localized question. The dialog's answer goes to an empty callback.
 */
#include "house_designer/home/UIRoomUnlockController.h"

#include "engine/reflect/Type.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/popouts/newitem/UISimpleDialogPopOut.h"
#include "shell/services/analytics/MyAnalyticsManager.h"

namespace QV::Brel::Kivo::HouseDesigner {

void UIRoomUnlockController::Describe(engine::Type<UIRoomUnlockController>& type) {
    type.Base<engine::Component>()
        .Field("_wantToExtendButton", &UIRoomUnlockController::_wantToExtendButton)
        .Field("_priceUnit", &UIRoomUnlockController::_priceUnit)
        .Field("_priceButton", &UIRoomUnlockController::_priceButton)
        .Field("_localizedString", &UIRoomUnlockController::_localizedString);
}

void UIRoomUnlockController::OnMade() {
    if (_wantToExtendButton) _wantToExtendButton->OnClick.Add(this, &UIRoomUnlockController::OnWantToExtendClicked);
    // The scene event is subscribed to just in play, and the flag records that, so OnDestroy knows
    // whether there is anything to remove.
    if (engine::Application::IsPlaying()) {
        Core::LocalSceneManager::StaticOnSceneInitializedAdd(this, &UIRoomUnlockController::OnSceneInitialized);
        _subscribedToSceneInitialized = true;
    }
}

void UIRoomUnlockController::OnDestroy() {
    if (_wantToExtendButton) _wantToExtendButton->OnClick.Remove(this, &UIRoomUnlockController::OnWantToExtendClicked);
    // If the component goes before the scene is initialized, the subscription is still live and
    // must be dropped here.
    if (_subscribedToSceneInitialized)
        Core::LocalSceneManager::StaticOnSceneInitializedRemove(this, &UIRoomUnlockController::OnSceneInitialized);
}

void UIRoomUnlockController::OnSceneInitialized() {
    if (_priceButton) _priceButton->DoUpdateVisual(_priceUnit);
    // Unsubscribes after the first notice, so the price is not redrawn by a later one; clearing
    // the flag keeps OnDestroy from removing it a second time.
    Core::LocalSceneManager::StaticOnSceneInitializedRemove(this, &UIRoomUnlockController::OnSceneInitialized);
    _subscribedToSceneInitialized = false;
}

std::string UIRoomUnlockController::Question() const {
    // Looked up on every call, so the text is not cached across a change of language.
    return JX::Shell::LocalizationManager::GetLocalizedStr(_localizedString);
}

void UIRoomUnlockController::OnWantToExtendClicked() {
    JX::Shell::MyAnalyticsManager::Record_UI_Enter(JX::Shell::UIModule::UnlockExtendRoom);
    // The home has no rooms to add yet: either answer leaves the wallet and the rooms alone.
    JX::Shell::MainUI::ShowUISimpleDialogPopOut(Question(), [](bool) {});
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::UIRoomUnlockController)
