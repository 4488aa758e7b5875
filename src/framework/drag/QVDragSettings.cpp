/*
 * Describes the drag settings and their custom pivot to the reflection system, field by field. The
 * header only forward-declares the camera and receiver types that the references point to, so
 * their full definitions are included here.
 */
#include "framework/drag/QVDragSettings.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "framework/input/raycast/QVRaycastReceiver.h"

namespace QVCommon {

void QVDragCustomPivot::Describe(engine::Type<QVDragCustomPivot>& type) {
    type.Field("enabled", &QVDragCustomPivot::enabled)
        .Field("pivot", &QVDragCustomPivot::pivot)
        .Field("pivotGizmoSize", &QVDragCustomPivot::pivotGizmoSize)
        .Field("pivotGizmoColor", &QVDragCustomPivot::pivotGizmoColor);
}

void QVDragSettings::Describe(engine::Type<QVDragSettings>& type) {
    // Each string is the name reflection gets for the member, and the compiler does not check that
    // the two agree. The speed multiplier is left out because it is a compile-time constant, not
    // data of a drag.
    type.Field("dragModeType", &QVDragSettings::dragModeType)
        .Field("raycastReceivers", &QVDragSettings::raycastReceivers)
        .Field("autoStartStop", &QVDragSettings::autoStartStop)
        .Field("keepInitialTouchScreenOffset", &QVDragSettings::keepInitialTouchScreenOffset)
        .Field("customPivot", &QVDragSettings::customPivot)
        .Field("alignWithSurfaceNormals", &QVDragSettings::alignWithSurfaceNormals)
        .Field("raycastCamera", &QVDragSettings::raycastCamera)
        .Field("startDistanceThreshold", &QVDragSettings::startDistanceThreshold)
        .Field("moveSpeed", &QVDragSettings::moveSpeed)
        .Field("rotationSpeed", &QVDragSettings::rotationSpeed)
        .Field("maxReleaseSpeed", &QVDragSettings::maxReleaseSpeed)
        .Field("maxReleaseAngularSpeed", &QVDragSettings::maxReleaseAngularSpeed)
        .Field("maxTouches", &QVDragSettings::maxTouches);
}

} // namespace QVCommon

// The pivot is registered as well, since the settings hold one as a field.
ENGINE_REGISTER(QVCommon::QVDragCustomPivot)
ENGINE_REGISTER(QVCommon::QVDragSettings)
