/*
 * Supplies the shared drag logic with its 3D area and body.
 */
#include "framework/drag/QVDrag3D.h"

namespace QVCommon {

void QVDrag3D::Describe(engine::Type<QVDrag3D>& type) {
    type.Base<QVDrag>()
        .Field("dragAreaController", &QVDrag3D::dragAreaController)
        .Field("myRigidbody", &QVDrag3D::myRigidbody);
}

void QVDrag3D::SetMode(QVDragModeType type) {
    ApplyMode(type, "rigidbody");
}

engine::Ref<engine::Rigidbody> QVDrag3D::MyRigidbody() {
    // A body already set in the field wins over the one on the own entity.
    if (!myRigidbody) myRigidbody = GetComponent<engine::Rigidbody>();
    return myRigidbody;
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDrag3D)
