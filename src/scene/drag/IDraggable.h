#pragma once

#include "engine/core/Object.h"
#include "scene/kernel/IEntity.h"

namespace engine {
class Camera;
}

namespace QVCommon {
class QVPlane;
}

namespace QV::Brel::Core {

/// A scene object that follows a finger: the scene root hands it the drag plane and camera of its scene, and stops
/// its drag before a save.
class IDraggable : public IEntity {
public:
    virtual void SetDragPlane(engine::Ref<QVCommon::QVPlane> dragPlane) = 0;
    virtual void SetDragCamera(engine::Ref<engine::Camera> dragCamera) = 0;
    // Ends a drag in progress as if the finger had lifted.
    virtual void StopDragging() = 0;
};

} // namespace QV::Brel::Core
