/*
 * Builds a window of selectable reasons and hides it on a pick. Show makes a button from the
 * template for each reason, and Init ties the button's label and click to that reason. The click
 * comes back through OnGetSelectionCallback, which closes the window.
 */
#include "shell/rating/CustomRateWindow.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/ui/LocalizedText.h"

namespace JX::Shell {

void SelectionButton::Describe(engine::Type<SelectionButton>& type) {
    type.Base<engine::Component>()
        .Field("_button", &SelectionButton::_button)
        .Field("_currentText", &SelectionButton::_currentText);
}

// A label bound to the string table shows the reason as a key of it, in the current language.
void SelectionButton::Init(const std::string& reason, std::function<void(const std::string&)> onClicked) {
    if (_currentText) {
        if (auto localized = _currentText->GetComponent<engine::LocalizedText>())
            localized->SetKey(reason);
        else
            _currentText->SetText(reason);
    }
    if (!_button) return;
    // Earlier actions are removed first, so calling Init again on the same button leaves a single
    // action, for the latest reason.
    _button->OnClick.Clear();
    _button->OnClick.Add(this, [reason, onClicked = std::move(onClicked)] {
        if (onClicked) onClicked(reason);
    });
}

void CustomRateWindow::Describe(engine::Type<CustomRateWindow>& type) {
    type.Base<engine::Component>()
        .Field("_reasons", &CustomRateWindow::_reasons)
        .Field("_selectionButtonTemplate", &CustomRateWindow::_selectionButtonTemplate);
}

void CustomRateWindow::Show() {
    GetEntity().SetActive(true);
    // Without a template the window still appears, but no reason buttons are made.
    if (!_selectionButtonTemplate) return;
    for (const std::string& reason : _reasons) {
        engine::Entity& made = engine::Instantiate(*_selectionButtonTemplate, &GetEntity());
        if (auto button = made.GetComponent<SelectionButton>())
            button->Init(reason, [this](const std::string& picked) { OnGetSelectionCallback(picked); });
    }
}

void CustomRateWindow::OnGetSelectionCallback(const std::string&) {
    // The picked reason is not looked at here; every pick just hides the window.
    Hide();
}

void CustomRateWindow::Hide() {
    GetEntity().SetActive(false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::SelectionButton)
ENGINE_REGISTER(JX::Shell::CustomRateWindow)
