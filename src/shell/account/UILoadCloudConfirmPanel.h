#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell {

/// Confirms loading the kept cloud copy, then starts the game again through the starter scene, which takes it up.
class UILoadCloudConfirmPanel
    : public UISinglePage<UILoadCloudConfirmPanel,
                          FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UILoadCloudConfirmPanel>> {
public:
    static void Describe(engine::Type<UILoadCloudConfirmPanel>& type);

    std::string Info() const { return _info ? _info->Value() : std::string(); }
    void Confirm();

protected:
    void OnMade() override;
    void OnShowInternal() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Text> _warning;
    engine::Ref<engine::Button> _confirmButton;
};

} // namespace JX::Shell
