/*
 * Shows the restock question and hands the player's answer to the callback given to DoShow. The
 * refresh button answers Success and the back button Failed; both empty the stored callback before
 * calling it, so one showing gives at most one answer.
 */
#include "farm/shop/UIDialogWindow.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "shell/locale/LocalizationManager.h"

namespace MyGame::Shop {

void UIDialogWindow::WindowSetting::Describe(engine::Type<WindowSetting>& type) {
    type.Field("PanelSprite", &WindowSetting::PanelSprite)
        .Field("LocalizedString", &WindowSetting::LocalizedString)
        .Field("PriceUnit", &WindowSetting::PriceUnit);
}

void UIDialogWindow::Describe(engine::Type<UIDialogWindow>& type) {
    DescribePage(type);
    type.Field("_panel", &UIDialogWindow::_panel)
        .Field("_text", &UIDialogWindow::_text)
        .Field("_lightFx", &UIDialogWindow::_lightFx)
        .Field("_refreshButton", &UIDialogWindow::_refreshButton);
}

void UIDialogWindow::OnMade() {
    UISinglePage::OnMade();
    if (_refreshButton) _refreshButton->OnClick.Add(this, &UIDialogWindow::OnRefreshClicked);
}

// An empty text key or an unset sprite leaves the text or panel as it was, so a setting may fill
// in just one of them.
void UIDialogWindow::DoShow(std::function<void(Result)> callback, const WindowSetting& visualSettings,
                            const std::string& reason) {
    Show();
    _setting = visualSettings;
    _callback = std::move(callback);
    _reason = reason;
    if (_text && !_setting.LocalizedString.empty())
        _text->SetText(JX::Shell::LocalizationManager::GetLocalizedStr(_setting.LocalizedString));
    if (_panel && _setting.PanelSprite) _panel->SetSprite(_setting.PanelSprite.Path());
    if (_lightFx) _lightFx->SetActive(true);
    if (_refreshButton) _refreshButton->GetEntity().SetActive(true);
}

void UIDialogWindow::OnRefreshClicked() {
    // Taken out first: the restock may ask for another dialog from inside the callback.
    std::function<void(Result)> callback = std::move(_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _callback = nullptr;
    if (callback) callback(Result::Success);
    Hide();
}

void UIDialogWindow::OnBackButtonClicked() {
    std::function<void(Result)> callback = std::move(_callback);
    _callback = nullptr;
    // The caller hears the refusal before the base page handles the back button.
    if (callback) callback(Result::Failed);
    UISinglePage::OnBackButtonClicked();
}

// Clears what belonged to this showing, so the next one does not inherit it. A callback still held
// here is dropped without an answer.
void UIDialogWindow::OnHideInternal() {
    _setting = {};
    _callback = nullptr;
    _reason.clear();
    UISinglePage::OnHideInternal();
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIDialogWindow)
ENGINE_REGISTER(MyGame::Shop::UIDialogWindow::WindowSetting)
