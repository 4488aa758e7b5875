/*
 * Gives template pages their open and close behaviour. Opening puts a page on the back-button
 * stack; closing takes it off and then destroys its entity. The listed buttons lead to the same
 * close as the back key, and they are wired only while the component is enabled.
 */
#include "shell/pages/PageBase.h"

#include "engine/core/Runtime.h"
#include "shell/pages/BackButtonManager.h"

namespace JX::Shell {

void PageBase::Describe(engine::Type<PageBase>&) {}

void PageBase::OnClose() {
    engine::Runtime::Destroy(GetEntity());
}

void PageWithBackButtonHandler::Describe(engine::Type<PageWithBackButtonHandler>& type) {
    type.Base<PageBase>().Field("_backButtons", &PageWithBackButtonHandler::_backButtons);
}

void PageWithBackButtonHandler::OnOpen() {
    BackButtonManager::Instance()->Register(*this);
}

void PageWithBackButtonHandler::OnClose() {
    // Unregistering comes before the base call dooms the entity, so the stack gives up the page
    // while it is still whole.
    if (engine::Ref<BackButtonManager> manager = BackButtonManager::Instance()) manager->Unregister(*this);
    PageBase::OnClose();
}

void PageWithBackButtonHandler::OnEnable() {
    for (const engine::Ref<engine::Button>& button : _backButtons)
        if (button) button->OnClick.Add(this, &PageWithBackButtonHandler::OnBackButtonClicked);
}

void PageWithBackButtonHandler::OnDisable() {
    for (const engine::Ref<engine::Button>& button : _backButtons)
        if (button) button->OnClick.Remove(this, &PageWithBackButtonHandler::OnBackButtonClicked);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::PageBase)
ENGINE_REGISTER(JX::Shell::PageWithBackButtonHandler)
