#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/drag/QVDragModeType.h"

namespace engine {
class Camera;
template <class T>
class Type;
} // namespace engine

namespace QVCommon {

class QVRaycastReceiver;

/// The point of the object that follows the finger in place of its origin, in the object's own orientation.
struct QVDragCustomPivot {
    static void Describe(engine::Type<QVDragCustomPivot>& type);

    bool enabled = false;
    engine::Vector3 pivot;
    // Only for drawing the pivot while editing.
    float pivotGizmoSize = 0.1f;
    engine::Color pivotGizmoColor = {1.0f, 0.0f, 1.0f, 1.0f};
};

/// What content sets on a drag.
struct QVDragSettings {
    static void Describe(engine::Type<QVDragSettings>& type);

    // Used by the modes: the share of the remaining way covered per second at a move speed of 1.
    static constexpr float constSpeedMultiplier = 10.0f;

    QVDragModeType dragModeType = QVDragModeType::MoveTransform;
    // Empty: the receiver on the drag's own entity.
    std::vector<engine::Ref<QVRaycastReceiver>> raycastReceivers;
    // The drag starts and stops itself from its touches.
    bool autoStartStop = true;
    // The object keeps the screen offset it had to the finger at touch-down instead of jumping under it.
    bool keepInitialTouchScreenOffset = false;
    QVDragCustomPivot customPivot;
    // The move modes also turn the object's forward axis against the surface normal under the finger.
    bool alignWithSurfaceNormals = false;
    // Unset: the scene's main camera, filled in when the drag is made.
    engine::Ref<engine::Camera> raycastCamera;
    // Centimetres of finger travel.
    float startDistanceThreshold = 0.0f;
    float moveSpeed = 1.0f;
    // In [0, 1].
    float rotationSpeed = 0.2f;
    // Caps of a body's speeds when it is let go.
    float maxReleaseSpeed = 50.0f;
    float maxReleaseAngularSpeed = 30.0f;
    int maxTouches = 4;
};

} // namespace QVCommon
