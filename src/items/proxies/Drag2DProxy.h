#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "framework/drag/QVDrag2D.h"
#include "scene/camera/ICameraBlocker.h"
#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/SortingProxyObject.h"

namespace QV::Brel::Core {

/// A separate drag handle: while dragged it carries its target along, while idle it follows the target, so the
/// handle stays on an object that code moves. Its sorting is that of the object it stands for.
class Drag2DProxy : public engine::Component, public ISortingProxy, public ICameraBlocker {
public:
    static void Describe(engine::Type<Drag2DProxy>& type);

    QVCommon::QVDrag2D* Drag2D() const { return _drag2D.Get(); }
    engine::Collider2D* DragCollider() const { return _dragCollider.Get(); }

    void SetSortingProxy(engine::Ref<engine::Component> proxy);
    // Following starts at once.
    void SetMoveTransform(engine::Ref<engine::Transform> moveTransform);
    bool IsFollowing() const { return _startFollowMoveTransform; }

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingOrderHeightInLayer() override;

protected:
    void OnMade() override;
    void OnLateUpdate() override;

private:
    void HandleDragStart(QVCommon::QVDrag& drag);
    void HandleDragging(QVCommon::QVDrag& drag);
    void HandleDragEnd(QVCommon::QVDrag& drag);

    SortingProxyObject _sortingProxyObject;
    engine::Ref<QVCommon::QVDrag2D> _drag2D;
    engine::Ref<engine::Collider2D> _dragCollider;
    engine::Ref<engine::Transform> _moveTransform;
    bool _startFollowMoveTransform = false;
};

} // namespace QV::Brel::Core
