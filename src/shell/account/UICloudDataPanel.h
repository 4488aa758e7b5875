#pragma once

#include "engine/ui/Button.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/account/UICloudDataInfo.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell {

/// Shown when the signed-in player's cloud copy is not yet reconciled: its card, and the choice between loading it
/// and overriding it with the local record.
class UICloudDataPanel
    : public UISinglePage<UICloudDataPanel,
                          FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UICloudDataPanel>> {
public:
    static void Describe(engine::Type<UICloudDataPanel>& type);

    // Keeps the copy for the load, fills the card and shows the page.
    void DoShow(Data::CloudItems cloudData);

    const engine::Ref<UICloudDataInfo>& CloudDataInfo() const { return _uiCloudDataInfo; }

protected:
    void OnMade() override;

private:
    void OnLoadClicked();
    void OnOverrideClicked();

    engine::Ref<engine::Button> _loadFromCloudButton;
    engine::Ref<engine::Button> _overrideCloudButton;
    engine::Ref<UICloudDataInfo> _uiCloudDataInfo;
};

} // namespace JX::Shell
