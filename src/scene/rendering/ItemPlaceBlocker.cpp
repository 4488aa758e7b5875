/*
 * Answers sorted-picking queries by passing them on to the sorting proxy that
 * `_sortingProxyObject` yields. The layer comes back as the proxy gives it, while the order is
 * shifted by `_orderInLayerOffset`. The proxy is fetched on each query, and without one both
 * queries log an error and answer 0.
 */
#include "scene/rendering/ItemPlaceBlocker.h"

#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

void ItemPlaceBlocker::Describe(engine::Type<ItemPlaceBlocker>& type) {
    type.Field("_sortingProxyObject", &ItemPlaceBlocker::_sortingProxyObject)
        .Field("_orderInLayerOffset", &ItemPlaceBlocker::_orderInLayerOffset);
}

int ItemPlaceBlocker::GetSortingLayerValue() {
    QVCommon::IQVRaycastReceiverSortingProxy* proxy = _sortingProxyObject.QVRaycastReceiverSortingProxy();
    if (!proxy) {
        GameLogger::LogError(ClassName, "SortingProxyObject is not assigned");
        return 0;
    }
    return proxy->GetSortingLayerValue();
}

int ItemPlaceBlocker::GetOrderInLayer() {
    QVCommon::IQVRaycastReceiverSortingProxy* proxy = _sortingProxyObject.QVRaycastReceiverSortingProxy();
    if (!proxy) {
        GameLogger::LogError(ClassName, "SortingProxyObject is not assigned", &GetEntity());
        // The offset is left out here: with an offset of 5 and no proxy the answer is 0, not 5.
        return 0;
    }
    return proxy->GetOrderInLayer() + _orderInLayerOffset;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemPlaceBlocker)
