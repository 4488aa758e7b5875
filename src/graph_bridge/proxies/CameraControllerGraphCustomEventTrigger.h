#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/math/Vector.h"
#include "scene/camera/CameraController.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of the entities whose colliders come into the camera's view, and of those that leave it, on
/// every camera move. It listens from when it is made for the life of the scene; a graph's failure reaches the
/// camera.
class CameraControllerGraphCustomEventTrigger : public engine::Component {
public:
    static void Describe(engine::Type<CameraControllerGraphCustomEventTrigger>& type);

    // At most this many colliders are found in view at a time.
    static constexpr int ResultCount = 10;

    // The layers whose colliders count.
    void SetLayerMask(int mask) { _layerFilter = mask; }

private:
    void OnMade() override;
    void HandleCameraMoving(engine::Vector3 position);

    // A layer mask.
    int _layerFilter = -1;
    engine::Ref<CameraController> _cameraController;
    // In the order found; at most ten each, so a plain list is the quickest set.
    std::vector<engine::Ref<engine::Entity>> _entityInScreen;
    std::vector<engine::Ref<engine::Entity>> _temp;
};

} // namespace QV::Brel::Core::VisualScripting
