#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "framework/drag/QVDrag.h"
#include "framework/drag/areas/QVDragAreaController2D.h"

namespace QVCommon {

/// A drag on 2D colliders, moving a 2D body in the physics modes.
class QVDrag2D : public QVDrag {
public:
    static void Describe(engine::Type<QVDrag2D>& type);

    QVDragAreaController& DragAreaController() override { return dragAreaController; }
    void SetMode(QVDragModeType type) override;
    bool HasRigidbody() override { return static_cast<bool>(MyRigidbody()); }

    // Looked up on the own entity on first use when unset.
    engine::Ref<engine::Rigidbody2D> MyRigidbody();

    QVDragAreaController2D dragAreaController;
    engine::Ref<engine::Rigidbody2D> myRigidbody;
};

} // namespace QVCommon
