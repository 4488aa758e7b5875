#include "graph_bridge/proxies/HouseDesignerGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = HouseDesignerGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

engine::Event<>& Self::OnEnterEditMode() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& Self::OnExitEditMode() {
    static engine::Event<> event;
    return event;
}

void Self::OnEnable() {
    OnEnterEditMode().Add(this, &Self::HandleEnterEditMode);
    OnExitEditMode().Add(this, &Self::HandleExitEditMode);
}

void Self::OnDisable() {
    OnEnterEditMode().Remove(this, &Self::HandleEnterEditMode);
    OnExitEditMode().Remove(this, &Self::HandleExitEditMode);
}

void Self::HandleEnterEditMode() {
    ProxySends::Guarded<engine::Component>(To(), "OnEnterEditMode");
}

void Self::HandleExitEditMode() {
    ProxySends::Guarded<engine::Component>(To(), "OnExitEditMode");
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::HouseDesignerGraphCustomEventProxy)
