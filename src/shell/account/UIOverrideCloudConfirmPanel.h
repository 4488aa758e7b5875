#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell {

/// Confirms overwriting the player's cloud copy with the local record.
class UIOverrideCloudConfirmPanel
    : public UISinglePage<UIOverrideCloudConfirmPanel,
                          FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIOverrideCloudConfirmPanel>> {
public:
    static void Describe(engine::Type<UIOverrideCloudConfirmPanel>& type);

    // `onConfirm` is told true once the record has been saved over the cloud copy.
    void DoShow(std::function<void(bool)> onConfirm);
    void Confirm();

protected:
    void OnMade() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Text> _warning;
    engine::Ref<engine::Button> _confirmButton;
    std::function<void(bool)> _onConfirmAction;
};

} // namespace JX::Shell
