/*
 * Forwards a toggle's value changes to the receiver's graphs while the proxy is enabled. The graph
 * event is named OnToggleValueChanged, unlike the code event OnValueChanged, and carries the
 * toggle first and the new value second.
 */
#include "graph_bridge/proxies/ToggleGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = ToggleGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    if (engine::Toggle* from = From().Get()) from->OnValueChanged.Add(this, &Self::HandleValueChanged);
}

void Self::OnDisable() {
    if (engine::Toggle* from = From().Get()) from->OnValueChanged.Remove(this, &Self::HandleValueChanged);
}

void Self::HandleValueChanged(bool value) {
    ProxySends::Guarded<engine::Toggle>(To(), "OnToggleValueChanged", From().Get(), value);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ToggleGraphCustomEventProxy)
