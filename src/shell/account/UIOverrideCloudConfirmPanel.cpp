#include "shell/account/UIOverrideCloudConfirmPanel.h"

#include "engine/reflect/Type.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/login/HubLogin.h"

namespace JX::Shell {

void UIOverrideCloudConfirmPanel::Describe(engine::Type<UIOverrideCloudConfirmPanel>& type) {
    DescribePage(type);
    type.Field("_title", &UIOverrideCloudConfirmPanel::_title)
        .Field("_info", &UIOverrideCloudConfirmPanel::_info)
        .Field("_warning", &UIOverrideCloudConfirmPanel::_warning)
        .Field("_confirmButton", &UIOverrideCloudConfirmPanel::_confirmButton);
}

void UIOverrideCloudConfirmPanel::OnMade() {
    UISinglePage::OnMade();
    if (_confirmButton) _confirmButton->OnClick.Add(this, &UIOverrideCloudConfirmPanel::Confirm);
}

void UIOverrideCloudConfirmPanel::DoShow(std::function<void(bool)> onConfirm) {
    _onConfirmAction = std::move(onConfirm);
    Show();
}

void UIOverrideCloudConfirmPanel::Confirm() {
    Hide();
    // The flag first: the save pushes only a record that counts as in sync.
    HubLogin::SetHasSyncedCloudData(true);
    Data::GeneralDataManager::SaveDataInternal(true, QV::Brel::Core::SavePoint::LoginAccountAndForceOverrideCloud);
    // Kept for the next showing, as a later confirm calls it again.
    if (std::function<void(bool)> action = _onConfirmAction) action(true);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIOverrideCloudConfirmPanel)
