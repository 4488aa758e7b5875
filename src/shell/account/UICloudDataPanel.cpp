/*
 * Offers the choice between loading the cloud copy and overriding it. DoShow leaves the copy in
 * CloudSaveManager, where the load confirmation reads it, and both buttons only open a
 * confirmation page.
 */
#include "shell/account/UICloudDataPanel.h"

#include "engine/reflect/Type.h"
#include "shell/account/AccountPageLinks.h"
#include "shell/services/cloud/CloudSaveManager.h"

namespace JX::Shell {

void UICloudDataPanel::Describe(engine::Type<UICloudDataPanel>& type) {
    DescribePage(type);
    type.Field("_loadFromCloudButton", &UICloudDataPanel::_loadFromCloudButton)
        .Field("_overrideCloudButton", &UICloudDataPanel::_overrideCloudButton)
        .Field("_uiCloudDataInfo", &UICloudDataPanel::_uiCloudDataInfo);
}

void UICloudDataPanel::OnMade() {
    UISinglePage::OnMade();
    if (_loadFromCloudButton) _loadFromCloudButton->OnClick.Add(this, &UICloudDataPanel::OnLoadClicked);
    if (_overrideCloudButton) _overrideCloudButton->OnClick.Add(this, &UICloudDataPanel::OnOverrideClicked);
}

void UICloudDataPanel::DoShow(Data::CloudItems cloudData) {
    if (_uiCloudDataInfo) _uiCloudDataInfo->UpdateInfo(cloudData);
    // The copy is moved away here, so the card has to be filled first; `cloudData` must not be
    // read after this line.
    CloudSaveManager::CachedCloudData = std::move(cloudData);
    Show();
}

void UICloudDataPanel::OnLoadClicked() {
    AccountPageLinks::OpenLoadCloudConfirm();
}

void UICloudDataPanel::OnOverrideClicked() {
    // The callback can run long after this click, so it holds a Ref and tests it before hiding the
    // page; the account centre opens either way.
    engine::Ref<UICloudDataPanel> self(this);
    AccountPageLinks::OpenOverrideConfirm([self](bool confirmed) {
        if (!confirmed) return;
        if (self) self->Hide();
        AccountPageLinks::OpenAccountCenter();
    });
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UICloudDataPanel)
