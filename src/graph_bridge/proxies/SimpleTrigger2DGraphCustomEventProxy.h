#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/triggers/SimpleTrigger2D.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver which colliders enter and leave the trigger, after the trigger's own filter.
/// A graph's failure is logged and goes no further.
class SimpleTrigger2DGraphCustomEventProxy : public GraphCustomEventProxy<SimpleTrigger2D> {
public:
    static void Describe(engine::Type<SimpleTrigger2DGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleEnter(engine::Collider2D& collider);
    void HandleExit(engine::Collider2D& collider);
};

} // namespace QV::Brel::Core::VisualScripting
