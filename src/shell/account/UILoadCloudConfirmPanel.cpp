/*
 * Shows the save date of the cached cloud copy and, once confirmed, restarts through the starter
 * scene. The copy is not applied here; Confirm only raises two static flags and leaves the copy in
 * CloudSaveManager. UICloudDataPanel::DoShow fills that cache, so it has to run before this page
 * is shown.
 */
#include "shell/account/UILoadCloudConfirmPanel.h"

#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "shell/account/UICloudDataInfo.h"
#include "shell/loading/SceneLoader.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/startup/CoreStarter.h"

namespace JX::Shell {

void UILoadCloudConfirmPanel::Describe(engine::Type<UILoadCloudConfirmPanel>& type) {
    DescribePage(type);
    type.Field("_title", &UILoadCloudConfirmPanel::_title)
        .Field("_info", &UILoadCloudConfirmPanel::_info)
        .Field("_warning", &UILoadCloudConfirmPanel::_warning)
        .Field("_confirmButton", &UILoadCloudConfirmPanel::_confirmButton);
}

void UILoadCloudConfirmPanel::OnMade() {
    UISinglePage::OnMade();
    if (_confirmButton) _confirmButton->OnClick.Add(this, &UILoadCloudConfirmPanel::Confirm);
}

void UILoadCloudConfirmPanel::OnShowInternal() {
    UISinglePage::OnShowInternal();
    // Read at each showing, so the date follows whichever copy is cached at that moment.
    std::optional<std::string> stamp = UICloudDataInfo::CloudStamp(CloudSaveManager::CachedCloudData);
    if (_info)
        _info->SetText(UICloudDataInfo::LocalSaveDate(stamp ? std::optional<std::string_view>(*stamp) : std::nullopt));
}

void UILoadCloudConfirmPanel::Confirm() {
    // Both flags are static and set before the load, because loading in Single mode replaces the
    // scene this page belongs to.
    CloudSaveManager::IsReloadingAndLoadingCloudData = true;
    CoreStarter::IsReloading = true;
    engine::SceneManager::Load(SceneLoader::ScenePath(SceneLoader::StarterScene), engine::LoadMode::Single);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UILoadCloudConfirmPanel)
