#pragma once

#include "framework/kernel/SettingsProviders.h"

namespace UI {

/// The on-screen log is made from its template and kept for the whole run.
class UIInfoManagerSettings : public JX::FromBrel::Utils::ISingleBehaviourSettings {
public:
    bool DontDestroyOnLoad() const override { return true; }
    bool CreateNewOrLoadFromResource() const override { return true; }
    std::string Path() const override { return "UILogger"; }
};

} // namespace UI
