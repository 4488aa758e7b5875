/*
 * Registers the entity's raycast camera with the dispatcher from start to destruction and exposes
 * its settings as named fields.
 */
#include "framework/input/raycast/QVRaycastCamera.h"

#include "engine/render/Camera.h"
#include "framework/input/raycast/QVRaycaster.h"

namespace QVCommon {

void QVRaycastCamera::Describe(engine::Type<QVRaycastCamera>& type) {
    type.Requires<engine::Camera>()
        .Field("rayDistance", &QVRaycastCamera::rayDistance)
        .Field("mask", &QVRaycastCamera::mask)
        .Field("blockedByUI", &QVRaycastCamera::blockedByUI)
        .Field("debugRay", &QVRaycastCamera::debugRay)
        .Field("debugColor", &QVRaycastCamera::debugColor)
        .Field("raycastMode", &QVRaycastCamera::raycastMode);
}

// Dereferences without a check, relying on the camera that Describe requires.
engine::Camera& QVRaycastCamera::GetCamera() const {
    return *GetComponent<engine::Camera>();
}

// A disabled raycast camera stays registered; the dispatcher skips it.
void QVRaycastCamera::OnStart() {
    // Also starts the dispatcher's listening if needed and sorts its cameras by depth.
    QVRaycaster::AddRaycastCamera(this);
}

// Removing the last camera stops the dispatcher's listening.
void QVRaycastCamera::OnDestroy() {
    QVRaycaster::RemoveRaycastCamera(this);
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVRaycastCamera)
