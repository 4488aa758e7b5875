#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/drag/QVDrag.h"
#include "framework/drag/areas/QVDragAreaController3D.h"

namespace QVCommon {

/// A drag on 3D colliders, moving a 3D body in the physics modes.
class QVDrag3D : public QVDrag {
public:
    static void Describe(engine::Type<QVDrag3D>& type);

    QVDragAreaController& DragAreaController() override { return dragAreaController; }
    void SetMode(QVDragModeType type) override;
    bool HasRigidbody() override { return static_cast<bool>(MyRigidbody()); }

    // Looked up on the own entity on first use when unset.
    engine::Ref<engine::Rigidbody> MyRigidbody();

    QVDragAreaController3D dragAreaController;
    engine::Ref<engine::Rigidbody> myRigidbody;
};

} // namespace QVCommon
