/*
 * Links toggles to panels while the manager is enabled: a change of a toggle switches its panel's
 * entity on or off.
 */
#include "shell/pages/PanelManager.h"

namespace JX::Shell {

void PanelInfo::Describe(engine::Type<PanelInfo>& type) {
    type.Field("Panel", &PanelInfo::Panel).Field("Toggle", &PanelInfo::Toggle);
}

void PanelManager::Describe(engine::Type<PanelManager>& type) {
    type.Field("_panelsConfig", &PanelManager::_panelsConfig);
}

void PanelManager::OnEnable() {
    for (const PanelInfo& info : _panelsConfig) {
        if (!info.Toggle) continue;
        // Captured by value as a weak reference, so the listener depends on neither the config
        // entry nor the panel staying alive. Passing `this` to Add is what lets OnDisable find it.
        engine::Ref<engine::Entity> panel = info.Panel;
        info.Toggle->OnValueChanged.Add(this, [panel](bool on) {
            if (panel) panel->SetActive(on);
        });
    }
}

void PanelManager::OnDisable() {
    // Only this manager's listeners go: other code may listen to the same toggles.
    for (const PanelInfo& info : _panelsConfig)
        if (info.Toggle) info.Toggle->OnValueChanged.RemoveAll(this);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::PanelInfo)
ENGINE_REGISTER(JX::Shell::PanelManager)
