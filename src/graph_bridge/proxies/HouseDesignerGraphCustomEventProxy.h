#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver when the home enters and leaves edit mode. The house designer raises its two
/// class-wide events; every enabled proxy passes them on, whatever its source.
class HouseDesignerGraphCustomEventProxy : public GraphCustomEventProxy<engine::Component> {
public:
    static void Describe(engine::Type<HouseDesignerGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleEnterEditMode();
    void HandleExitEditMode();
};

} // namespace QV::Brel::Core::VisualScripting
