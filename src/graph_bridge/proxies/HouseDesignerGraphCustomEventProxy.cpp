/*
 * Forwards the house designer's edit-mode events to graphs while the proxy is enabled. The events
 * are reached through the class, so neither a designer instance nor a source is looked up, and
 * hooking needs no null check.
 */
#include "graph_bridge/proxies/HouseDesignerGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"
#include "house_designer/designer/HouseDesigner.h"

namespace QV::Brel::Core::VisualScripting {

using Self = HouseDesignerGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

using Designer = Kivo::HouseDesigner::HouseDesigner;

void Self::OnEnable() {
    Designer::OnAnyEnterEditMode().Add(this, &Self::HandleEnterEditMode);
    Designer::OnAnyExitEditMode().Add(this, &Self::HandleExitEditMode);
}

void Self::OnDisable() {
    // Each removal must mirror its addition in OnEnable, or a disabled proxy would go on sending.
    Designer::OnAnyEnterEditMode().Remove(this, &Self::HandleEnterEditMode);
    Designer::OnAnyExitEditMode().Remove(this, &Self::HandleExitEditMode);
}

void Self::HandleEnterEditMode() {
    ProxySends::Guarded<engine::Component>(To(), "OnEnterEditMode");
}

void Self::HandleExitEditMode() {
    ProxySends::Guarded<engine::Component>(To(), "OnExitEditMode");
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::HouseDesignerGraphCustomEventProxy)
