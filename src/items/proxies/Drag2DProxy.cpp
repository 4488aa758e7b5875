/*
 * Ties a draggable object to another transform in both directions. During a drag the target copies
 * this object's position and rotation; otherwise this object copies the target's in the late
 * update. One flag decides who leads, and the drag events flip it. Sorting questions are passed on
 * to a proxy component.
 */
#include "items/proxies/Drag2DProxy.h"

#include "engine/core/Transform.h"

namespace QV::Brel::Core {

void Drag2DProxy::Describe(engine::Type<Drag2DProxy>& type) {
    type.Base<engine::Component>()
        .Field("_sortingProxyObject", &Drag2DProxy::_sortingProxyObject)
        .Field("_drag2D", &Drag2DProxy::_drag2D)
        .Field("_dragCollider", &Drag2DProxy::_dragCollider)
        .Field("_moveTransform", &Drag2DProxy::_moveTransform);
}

void Drag2DProxy::OnMade() {
    if (!_drag2D) return;
    _drag2D->OnDragStart.Add(this, &Drag2DProxy::HandleDragStart);
    _drag2D->OnDragging.Add(this, &Drag2DProxy::HandleDragging);
    _drag2D->OnDragEnd.Add(this, &Drag2DProxy::HandleDragEnd);
    // A target set in content is followed from the start, as one set by code is.
    if (_moveTransform) _startFollowMoveTransform = true;
}

void Drag2DProxy::SetSortingProxy(engine::Ref<engine::Component> proxy) {
    // A fresh reference, so that nothing cached for the old proxy answers for the new one.
    _sortingProxyObject = SortingProxyObject();
    // The reference takes ownership of the passed handle, so the proxy parameter is spent after
    // this line.
    _sortingProxyObject.SetProxy(std::move(proxy));
}

void Drag2DProxy::SetMoveTransform(engine::Ref<engine::Transform> moveTransform) {
    _moveTransform = std::move(moveTransform);
    // Following begins at the next late update, which moves this object to the target and not the
    // target to this object.
    _startFollowMoveTransform = true;
}

void Drag2DProxy::HandleDragStart(QVCommon::QVDrag&) {
    // Without this the late update would pull the object back to the target while the drag is
    // moving it.
    _startFollowMoveTransform = false;
}

void Drag2DProxy::HandleDragging(QVCommon::QVDrag&) {
    // The target is optional and is fetched anew for every drag event; without one the drag moves
    // only this object.
    if (engine::Transform* target = _moveTransform.Get()) {
        target->SetPosition(GetTransform().Position());
        target->SetRotation(GetTransform().Rotation());
    }
}

void Drag2DProxy::HandleDragEnd(QVCommon::QVDrag&) {
    // Set even without a target, since OnLateUpdate tests for one itself.
    _startFollowMoveTransform = true;
}

void Drag2DProxy::OnLateUpdate() {
    if (!_startFollowMoveTransform) return;
    if (engine::Transform* target = _moveTransform.Get()) {
        // Position and rotation are copied, scale is not, so the two objects may differ in size.
        GetTransform().SetPosition(target->Position());
        GetTransform().SetRotation(target->Rotation());
    }
}

int Drag2DProxy::GetSortingLayerValue() {
    // Layer and order are read through the raycast receiver's sorting interface, while the setter
    // and the height below use the general one. Without a proxy the answer is 0.
    auto* proxy = _sortingProxyObject.QVRaycastReceiverSortingProxy();
    return proxy ? proxy->GetSortingLayerValue() : 0;
}

int Drag2DProxy::GetOrderInLayer() {
    auto* proxy = _sortingProxyObject.QVRaycastReceiverSortingProxy();
    return proxy ? proxy->GetOrderInLayer() : 0;
}

void Drag2DProxy::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    // Without a proxy the new values are dropped: nothing is stored here to be applied to a proxy
    // set later.
    if (auto* proxy = _sortingProxyObject.SortingProxy())
        proxy->SetSortingLayerValueAndOrder(sortingLayerValue, sortingOrder);
}

int Drag2DProxy::GetSortingOrderHeightInLayer() {
    auto* proxy = _sortingProxyObject.SortingProxy();
    return proxy ? proxy->GetSortingOrderHeightInLayer() : 0;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::Drag2DProxy)
