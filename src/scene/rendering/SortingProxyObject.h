#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Type.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "scene/rendering/ISortingProxy.h"

namespace QV::Brel::Core {

/// Names the component that answers sorting questions for another object. Each lookup is made once and kept, also
/// when `Proxy` changes later; copies carry the cache along.
class SortingProxyObject {
public:
    static void Describe(engine::Type<SortingProxyObject>& type);

    const engine::Ref<engine::Component>& Proxy() const { return _proxy; }
    void SetProxy(engine::Ref<engine::Component> proxy) { _proxy = std::move(proxy); }

    QVCommon::IQVRaycastReceiverSortingProxy* QVRaycastReceiverSortingProxy();
    ISortingProxy* SortingProxy();

private:
    engine::Ref<engine::Component> _proxy;
    // Held as checked handles: a cached proxy that dies answers none rather than a dangling pointer.
    engine::Ref<QVCommon::IQVRaycastReceiverSortingProxy> _cachedQVRaycastReceiverSortingProxy;
    bool _isQVRaycastReceiverSortingProxyCached = false;
    engine::Ref<ISortingProxy> _cachedSortingProxy;
    bool _isSortingProxyCached = false;
};

} // namespace QV::Brel::Core
