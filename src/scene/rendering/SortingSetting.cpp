/*
 * Answers a sorting layer and order from one of three sources, chosen by the sorting type: a
 * renderer, the proxy on another entity, or fixed custom values. A source that is not there counts
 * as layer 0 and order 0. The offset applies to the order only.
 */
#include "scene/rendering/SortingSetting.h"

#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

constexpr auto Describe(SortingType) {
    using K = SortingType;
    return std::array{engine::EnumName<K>{K::SortingRenderer, "SortingRenderer"},
                      engine::EnumName<K>{K::SortingProxy, "SortingProxy"}, engine::EnumName<K>{K::Custom, "Custom"}};
}

void SortingSetting::Describe(engine::Type<SortingSetting>& type) {
    type.Field("_sortingType", &SortingSetting::_sortingType)
        .Field("_sortingRenderer", &SortingSetting::_sortingRenderer)
        .Field("_customSortingLayer", &SortingSetting::_customSortingLayer)
        .Field("_customSortingOrder", &SortingSetting::_customSortingOrder)
        .Field("_sortingProxyObject", &SortingSetting::_sortingProxyObject)
        .Field("_sortingOrderOffset", &SortingSetting::_sortingOrderOffset);
}

QVCommon::IQVRaycastReceiverSortingProxy* SortingSetting::SortingProxy() {
    // Searched again on each call until a proxy is found. Once one is held, a change of
    // _sortingProxyObject is not followed while it lives.
    if (!_sortingProxy && _sortingProxyObject)
        _sortingProxy = _sortingProxyObject->GetComponent<QVCommon::IQVRaycastReceiverSortingProxy>();
    return _sortingProxy.Get();
}

int SortingSetting::GetSortingLayerValue() {
    switch (_sortingType) {
    case SortingType::SortingRenderer: return _sortingRenderer ? SortingAlgo::IDOfLayer(_sortingRenderer->Layer()) : 0;
    case SortingType::SortingProxy: {
        QVCommon::IQVRaycastReceiverSortingProxy* proxy = SortingProxy();
        return proxy ? proxy->GetSortingLayerValue() : 0;
    }
    // The name is resolved on each call, so an edited layer name takes effect at once; an unknown
    // name gives 0.
    case SortingType::Custom: return SortingAlgo::NameToValue(_customSortingLayer);
    }
    // Reached only when the stored type is none of the three kinds.
    return 0;
}

int SortingSetting::GetOrderInLayer() {
    int order = 0;
    switch (_sortingType) {
    case SortingType::Custom: order = _customSortingOrder; break;
    case SortingType::SortingProxy: {
        QVCommon::IQVRaycastReceiverSortingProxy* proxy = SortingProxy();
        order = proxy ? proxy->GetOrderInLayer() : 0;
        break;
    }
    case SortingType::SortingRenderer: order = _sortingRenderer ? _sortingRenderer->Order() : 0; break;
    }
    // Added for each kind, also when the source is missing: order 5 with offset -2 gives 3, and no
    // renderer with offset 2 gives 2.
    return order + _sortingOrderOffset;
}

// Only references are dropped. The custom layer and order stay for each kind, so a switch back to
// Custom finds them again.
void SortingSetting::CleanRedundantData() {
    switch (_sortingType) {
    case SortingType::Custom:
        _sortingRenderer.Reset();
        _sortingProxyObject.Reset();
        break;
    case SortingType::SortingProxy: _sortingRenderer.Reset(); break;
    case SortingType::SortingRenderer: _sortingProxyObject.Reset(); break;
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SortingSetting)
