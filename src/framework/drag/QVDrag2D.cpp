/*
 * Supplies the shared drag logic with its 2D parts, the area and the body.
 */
#include "framework/drag/QVDrag2D.h"

namespace QVCommon {

void QVDrag2D::Describe(engine::Type<QVDrag2D>& type) {
    type.Base<QVDrag>()
        .Field("dragAreaController", &QVDrag2D::dragAreaController)
        .Field("myRigidbody", &QVDrag2D::myRigidbody);
}

void QVDrag2D::SetMode(QVDragModeType type) {
    ApplyMode(type, "rigidbody2D");
}

engine::Ref<engine::Rigidbody2D> QVDrag2D::MyRigidbody() {
    // A failed lookup is not remembered, so a body added later is still found.
    if (!myRigidbody) myRigidbody = GetComponent<engine::Rigidbody2D>();
    return myRigidbody;
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDrag2D)
