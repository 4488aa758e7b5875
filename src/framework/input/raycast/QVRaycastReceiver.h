#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "framework/input/raycast/QVRaycastHit.h"

namespace QVCommon {

using TouchHandler = std::function<void(QVRaycastHit)>;

/// Sits beside a collider and hears the touches that the raycast dispatcher hands to it.
class QVRaycastReceiver : public engine::Component {
public:
    static void Describe(engine::Type<QVRaycastReceiver>& type);

    // The touch began on this receiver.
    engine::Event<QVRaycastHit> OnTouch;
    // A finger is over it in this frame: held, moved onto it, or cancelled over it.
    engine::Event<QVRaycastHit> OnTouching;
    // A finger lifted over it.
    engine::Event<QVRaycastHit> OnRelease;
    // A finger lifted over the receiver it began on.
    engine::Event<QVRaycastHit> OnTouchAndRelease;

    void OnReceiverTouch(const QVRaycastHit& hit) { Raise(OnTouch, hit); }
    void OnReceiverTouching(const QVRaycastHit& hit) { Raise(OnTouching, hit); }
    void OnReceiverRelease(const QVRaycastHit& hit) { Raise(OnRelease, hit); }
    void OnReceiverTouchAndRelease(const QVRaycastHit& hit) { Raise(OnTouchAndRelease, hit); }

private:
    void OnMade() override;
    static void Raise(engine::Event<QVRaycastHit>& event, QVRaycastHit hit) {
        if (!event.Empty()) event.Raise(hit);
    }
};

} // namespace QVCommon
