#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/tappable/ObjectTappable.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver when its tappable is touched, dragged over, let go and tapped. Graph arguments
/// hold objects and plain values only, so where a hit is passed its receiver stands for it.
class ObjectTappableGraphCustomEventProxy : public GraphCustomEventProxy<ObjectTappable> {
public:
    static void Describe(engine::Type<ObjectTappableGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleTouchDown(QVCommon::QVRaycastHit hit);
    void HandleTouchDragging(QVCommon::QVRaycastHit hit);
    void HandleTouchUp(QVCommon::QVTouch& touch);
    void HandleTouchAndRelease(QVCommon::QVRaycastHit hit);
};

} // namespace QV::Brel::Core::VisualScripting
