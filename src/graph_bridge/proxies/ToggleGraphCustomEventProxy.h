#pragma once

#include "engine/ui/Toggle.h"
#include "graph_bridge/events/GraphCustomEventProxy.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver every new value of a UI toggle.
class ToggleGraphCustomEventProxy : public GraphCustomEventProxy<engine::Toggle> {
public:
    static void Describe(engine::Type<ToggleGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleValueChanged(bool value);
};

} // namespace QV::Brel::Core::VisualScripting
