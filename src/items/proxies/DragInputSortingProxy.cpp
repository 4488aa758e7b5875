/*
 * Forwards sorting queries and changes to another component that implements the sorting interface,
 * found on the entity of the configured object. The forwarding methods all go through one lookup,
 * which keeps the first match so that the component scan is not repeated while that reference
 * holds. With no match the getters answer 0 and the setter does nothing.
 */
#include "items/proxies/DragInputSortingProxy.h"

#include "engine/core/Entity.h"

namespace QV::Brel::Core {

void DragInputSortingProxy::Describe(engine::Type<DragInputSortingProxy>& type) {
    type.Base<engine::Component>().Field("_proxyObject", &DragInputSortingProxy::_proxyObject);
}

ISortingProxy* DragInputSortingProxy::CachedProxy() {
    // A proxy handed in through SetSortingProxy wins here, and _proxyObject is then not consulted.
    // A failed search is not remembered, so it runs again on the next call.
    if (ISortingProxy* cached = _cachedProxy.Get()) return cached;
    if (engine::Component* object = _proxyObject.Get()) {
        for (engine::Component* component : object->GetEntity().AllComponents()) {
            // Never itself, or a proxy on the same entity would ask itself for ever.
            if (component == this) continue;
            if (auto* proxy = dynamic_cast<ISortingProxy*>(component)) {
                _cachedProxy = engine::Ref<ISortingProxy>(proxy);
                return proxy;
            }
        }
    }
    return nullptr;
}

void DragInputSortingProxy::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    if (ISortingProxy* proxy = CachedProxy()) proxy->SetSortingLayerValueAndOrder(sortingLayerValue, sortingOrder);
}

int DragInputSortingProxy::GetSortingOrderHeightInLayer() {
    ISortingProxy* proxy = CachedProxy();
    return proxy ? proxy->GetSortingOrderHeightInLayer() : 0;
}

int DragInputSortingProxy::GetSortingLayerValue() {
    ISortingProxy* proxy = CachedProxy();
    return proxy ? proxy->GetSortingLayerValue() : 0;
}

int DragInputSortingProxy::GetOrderInLayer() {
    ISortingProxy* proxy = CachedProxy();
    return proxy ? proxy->GetOrderInLayer() : 0;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::DragInputSortingProxy)
