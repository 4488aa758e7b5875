#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace QVCommon {

class QVTouch;
class QVRaycastReceiver;

/// What a receiver hears: the touch, where its ray met the collider (z 0 for 2D hits), the camera whose ray it was,
/// and the receiver.
struct QVRaycastHit {
    QVTouch* touch = nullptr;
    engine::Vector3 worldPosition;
    engine::Ref<engine::Camera> camera;
    engine::Ref<QVRaycastReceiver> raycastReceiver;
};

} // namespace QVCommon
