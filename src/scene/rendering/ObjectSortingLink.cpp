/*
 * Answers layer and order queries from one of three sources picked by `sortingLinkType`: the proxy
 * of another entity, a sorting group or renderer, or the layer name and order stored here.
 * `_sortingOrderOffset` is added to the order whichever source is used. The proxy is found through
 * `SortingProxyObject` and then cached; `OnValidate` looks it up afresh for the proxy kind and
 * clears the links that the chosen kind does not use.
 */
#include "scene/rendering/ObjectSortingLink.h"

#include "engine/core/Entity.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

constexpr auto Describe(ObjectSortingLinkType) {
    using K = ObjectSortingLinkType;
    return std::array{engine::EnumName<K>{K::SortingProxy, "SortingProxy"},
                      engine::EnumName<K>{K::SortingRenderer, "SortingRenderer"},
                      engine::EnumName<K>{K::Custom, "Custom"}};
}

void ObjectSortingLink::Describe(engine::Type<ObjectSortingLink>& type) {
    type.Field("sortingLinkType", &ObjectSortingLink::sortingLinkType)
        .Field("SortingProxyObject", &ObjectSortingLink::SortingProxyObject)
        .Field("linkedSortingGroup", &ObjectSortingLink::linkedSortingGroup)
        .Field("linkedSortingRenderer", &ObjectSortingLink::linkedSortingRenderer)
        .Field("sortingLayer", &ObjectSortingLink::sortingLayer)
        .Field("sortingOrder", &ObjectSortingLink::sortingOrder)
        .Field("_sortingOrderOffset", &ObjectSortingLink::_sortingOrderOffset);
}

QVCommon::IQVRaycastReceiverSortingProxy* ObjectSortingLink::SortingProxy() {
    // The lookup is skipped while a cached proxy is held, so after `SortingProxyObject` is pointed
    // elsewhere, `ValidateLinkedSortingProxy` is the step that replaces it.
    if (!_sortingProxy && SortingProxyObject)
        _sortingProxy = SortingProxyObject->GetComponent<QVCommon::IQVRaycastReceiverSortingProxy>();
    return _sortingProxy.Get();
}

int ObjectSortingLink::GetSortingLayerIDFromRenderer() const {
    // A group wins over a renderer when both are linked. The order lookup below keeps the same
    // precedence, so that layer and order come from the same source; change the two together.
    if (linkedSortingGroup) return SortingAlgo::IDOfLayer(linkedSortingGroup->Layer());
    if (linkedSortingRenderer) return SortingAlgo::IDOfLayer(linkedSortingRenderer->Layer());
    return 0;
}

int ObjectSortingLink::GetSoringOrderFromRenderer() const {
    if (linkedSortingGroup) return linkedSortingGroup->Order();
    if (linkedSortingRenderer) return linkedSortingRenderer->Order();
    return 0;
}

int ObjectSortingLink::GetSortingLayerValue() {
    switch (sortingLinkType) {
    case ObjectSortingLinkType::SortingProxy: {
        QVCommon::IQVRaycastReceiverSortingProxy* proxy = SortingProxy();
        return proxy ? proxy->GetSortingLayerValue() : 0;
    }
    case ObjectSortingLinkType::SortingRenderer:
        // With nothing linked, id 0 is still converted, so the answer is the value of the layer
        // with that id and not a fixed 0.
        return SortingAlgo::SortingLayerValueOfID(GetSortingLayerIDFromRenderer());
    case ObjectSortingLinkType::Custom: return SortingAlgo::NameToValue(sortingLayer);
    }
    // Reached only when the field holds a number outside the enum.
    return 0;
}

int ObjectSortingLink::GetOrderInLayer() {
    int order = 0;
    switch (sortingLinkType) {
    case ObjectSortingLinkType::SortingProxy: {
        QVCommon::IQVRaycastReceiverSortingProxy* proxy = SortingProxy();
        order = proxy ? proxy->GetOrderInLayer() : 0;
        break;
    }
    case ObjectSortingLinkType::Custom: order = sortingOrder; break;
    case ObjectSortingLinkType::SortingRenderer: order = GetSoringOrderFromRenderer(); break;
    }
    // The offset also applies when the source is missing: with no proxy and an offset of 5 the
    // answer is 5.
    return order + _sortingOrderOffset;
}

void ObjectSortingLink::ValidateLinkedSortingProxy() {
    if (!SortingProxyObject) return;
    // Queries the entity directly, because `SortingProxy()` would hand back a proxy cached from an
    // earlier link.
    _sortingProxy = SortingProxyObject->GetComponent<QVCommon::IQVRaycastReceiverSortingProxy>();
    if (_sortingProxy) return;
    // The failed lookup has already emptied the cache, so with the link cleared too, queries of
    // the proxy kind fall back to layer 0 and the bare offset until a new object is linked.
    SortingProxyObject.Reset();
    GameLogger::LogError("ObjectSortingLink", "Linked object has to implement IQVRaycastReceiverSortingProxy.",
                         &GetEntity());
}

void ObjectSortingLink::OnValidate() {
    switch (sortingLinkType) {
    case ObjectSortingLinkType::Custom:
        linkedSortingRenderer.Reset();
        linkedSortingGroup.Reset();
        SortingProxyObject.Reset();
        break;
    // Group and renderer are both kept, since either can serve this kind.
    case ObjectSortingLinkType::SortingRenderer: SortingProxyObject.Reset(); break;
    case ObjectSortingLinkType::SortingProxy:
        ValidateLinkedSortingProxy();
        linkedSortingRenderer.Reset();
        linkedSortingGroup.Reset();
        break;
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ObjectSortingLink)
