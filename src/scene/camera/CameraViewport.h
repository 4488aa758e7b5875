#pragma once

#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace QV::Brel::Core {

/// Conversions between world points, the pixels a camera draws into and its viewport (0 to 1 across its view).
struct CameraViewport {
    static engine::Vector3 WorldToViewportPoint(const engine::Camera& camera, engine::Vector3 world);
    static engine::Vector3 ViewportToWorldPoint(const engine::Camera& camera, engine::Vector3 viewport);
    // z is the distance in front of the camera.
    static engine::Vector3 ScreenToWorldPoint(const engine::Camera& camera, engine::Vector3 screen);
};

} // namespace QV::Brel::Core
