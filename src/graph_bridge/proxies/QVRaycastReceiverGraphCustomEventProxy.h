#pragma once

#include "framework/input/raycast/QVRaycastHit.h"
#include "framework/input/raycast/QVRaycastReceiver.h"
#include "graph_bridge/events/GraphCustomEventProxy.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its own entity of every touch on its receiver, with the touch's screen position and the
/// hit's world position. A graph's failure reaches the receiver.
class QVRaycastReceiverGraphCustomEventProxy : public GraphCustomEventProxy<QVCommon::QVRaycastReceiver> {
public:
    static void Describe(engine::Type<QVRaycastReceiverGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleTouch(QVCommon::QVRaycastHit hit);
    void HandleTouching(QVCommon::QVRaycastHit hit);
    void HandleRelease(QVCommon::QVRaycastHit hit);
    void HandleTouchAndRelease(QVCommon::QVRaycastHit hit);
    void Send(std::string_view name, const QVCommon::QVRaycastHit& hit);
};

/// The names the receiver proxy raises, in this order.
enum class QVRaycastReceiverGraphCustomEvents : int {
    OnTouch = 0,
    OnTouching = 1,
    OnRelease = 2,
    OnTouchAndRelease = 3
};

} // namespace QV::Brel::Core::VisualScripting
