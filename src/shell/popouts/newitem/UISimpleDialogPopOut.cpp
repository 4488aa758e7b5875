/*
 * Shows a title with a confirm button that hides the page. OnMade connects the button once, and
 * each DoShow sets the title before the page is shown.
 */
#include "shell/popouts/newitem/UISimpleDialogPopOut.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JX::Shell::PopOuts {

void UISimpleDialogPopOut::Describe(engine::Type<UISimpleDialogPopOut>& type) {
    DescribePage(type);
    type.Field("_confirmButton", &UISimpleDialogPopOut::_confirmButton)
        .Field("_title", &UISimpleDialogPopOut::_title)
        .Field("_image", &UISimpleDialogPopOut::_image)
        .Field("_greyMaterial", &UISimpleDialogPopOut::_greyMaterial)
        .Field("_defaultMaterial", &UISimpleDialogPopOut::_defaultMaterial)
        .Field("_priceText", &UISimpleDialogPopOut::_priceText);
}

// Both the button and the title label must be assigned, as neither is checked before use.
void UISimpleDialogPopOut::OnMade() {
    UISinglePage::OnMade();
    _confirmButton->OnClick.Add(this, &UISimpleDialogPopOut::OnConfirmClick);
}

// Calling this again while the dialog is open replaces the title; messages are not queued.
void UISimpleDialogPopOut::DoShow(const std::string& title, std::function<void(bool)> callback) {
    _onCallback = std::move(callback);
    _title->SetText(title);
    OnShowInternal();
}

void UISimpleDialogPopOut::OnConfirmClick() {
    OnHideInternal();
}

// Reads the title back from the label, as the page keeps no copy of its own.
const std::string& UISimpleDialogPopOut::Title() const {
    return _title->Value();
}

} // namespace JX::Shell::PopOuts

ENGINE_REGISTER(JX::Shell::PopOuts::UISimpleDialogPopOut)
