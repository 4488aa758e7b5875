/*
 * Describes the fields that the 2D and 3D areas share; both name this type as their base and add
 * their own collider list to it.
 */
#include "framework/drag/areas/QVDragAreaController.h"

#include "engine/reflect/Type.h"
#include "framework/drag/areas/QVPlane.h"

namespace QVCommon {

void QVDragAreaController::Describe(engine::Type<QVDragAreaController>& type) {
    type.Field("fallbackPlane", &QVDragAreaController::fallbackPlane)
        .Field("dragOnPlane", &QVDragAreaController::dragOnPlane)
        .Field("preferClosest", &QVDragAreaController::preferClosest)
        .Field("rayDistance", &QVDragAreaController::rayDistance)
        .Field("rayMask", &QVDragAreaController::rayMask);
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDragAreaController)
