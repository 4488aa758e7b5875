#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"

namespace JX::Shell {

/// A panel and the toggle that shows it.
struct PanelInfo {
    static void Describe(engine::Type<PanelInfo>& type);

    engine::Ref<engine::Entity> Panel;
    engine::Ref<engine::Toggle> Toggle;
};

/// Shows each panel exactly while its toggle is on. The panels' first state is as the scene has it.
class PanelManager : public engine::Component {
public:
    static void Describe(engine::Type<PanelManager>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<PanelInfo> _panelsConfig;
};

} // namespace JX::Shell
