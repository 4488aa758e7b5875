/*
 * Resolves the sorting interfaces found on the entity of the linked component, each on first
 * request. The two lookups share their caches, so the order in which they are called can decide
 * which component answers.
 */
#include "scene/rendering/SortingProxyObject.h"

#include "engine/core/Entity.h"

namespace QV::Brel::Core {

void SortingProxyObject::Describe(engine::Type<SortingProxyObject>& type) {
    type.Field("_proxy", &SortingProxyObject::_proxy);
}

QVCommon::IQVRaycastReceiverSortingProxy* SortingProxyObject::QVRaycastReceiverSortingProxy() {
    // An ISortingProxy already found by SortingProxy() answers here too, without a search of its
    // own.
    if (_isQVRaycastReceiverSortingProxyCached || _cachedSortingProxy) {
        if (_cachedQVRaycastReceiverSortingProxy) return _cachedQVRaycastReceiverSortingProxy.Get();
        return _cachedSortingProxy.Get();
    }
    // Set even when no proxy is linked, so a miss is kept as well.
    _isQVRaycastReceiverSortingProxyCached = true;
    if (_proxy)
        _cachedQVRaycastReceiverSortingProxy =
            _proxy->GetEntity().GetComponent<QVCommon::IQVRaycastReceiverSortingProxy>();
    return _cachedQVRaycastReceiverSortingProxy.Get();
}

ISortingProxy* SortingProxyObject::SortingProxy() {
    if (!_isSortingProxyCached) {
        _isSortingProxyCached = true;
        if (_proxy) _cachedSortingProxy = _proxy->GetEntity().GetComponent<ISortingProxy>();
    }
    return _cachedSortingProxy.Get();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SortingProxyObject)
