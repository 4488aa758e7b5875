#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "framework/input/raycast/QVRaycastMode.h"

namespace engine {
class Camera;
}

namespace QVCommon {

/// Lets the raycast dispatcher cast touches through this entity's camera.
class QVRaycastCamera : public engine::Component {
public:
    static void Describe(engine::Type<QVRaycastCamera>& type);

    // World units.
    float rayDistance = 1000.0f;
    uint32_t mask = 0xFFFFFFFFu;
    // Touches over UI pass this camera by.
    bool blockedByUI = true;
    bool debugRay = true;
    engine::Color debugColor = {1.0f, 1.0f, 1.0f, 1.0f};
    QVRaycastMode raycastMode = QVRaycastMode::Raycast3D;

    engine::Camera& GetCamera() const;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace QVCommon
