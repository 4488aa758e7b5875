#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "scene/drag/IDraggable.h"

namespace engine {
class Camera;
struct PointerEventData;
} // namespace engine

namespace QVCommon {
class QVDrag;
class QVDrag2D;
class QVPlane;
class QVTouch;
} // namespace QVCommon

namespace MyGame::Farm {

/// A scene object lifted out of a UI button that follows the finger until it lets go: the seed and the watering
/// can. It takes over the finger that pressed the button, so the drag goes on in the world.
class DraggableSticker : public engine::Component, public QV::Brel::Core::IDraggable {
public:
    static void Describe(engine::Type<DraggableSticker>& type);

    engine::Entity& GetEntity() const override { return engine::Component::GetEntity(); }

    // Takes the scene's drag plane and camera from the scene root.
    void Init();
    // Follows the live touch of the pointer's finger; nothing when that finger is not down.
    void UpdateDragging(const engine::PointerEventData& pointer);
    // Moves under the touch, on the plane z = 0, and hands the finger to the drag.
    void UpdatePos(QVCommon::QVTouch& touch);

    void SetDragPlane(engine::Ref<QVCommon::QVPlane> dragPlane) override;
    void SetDragCamera(engine::Ref<engine::Camera> dragCamera) override;
    void StopDragging() override;

    engine::Event<> OnDragStart;
    engine::Event<> OnDragging;
    engine::Event<> OnDragEnd;

    // For tools and tests that build a sticker without content.
    void SetDrag(engine::Ref<QVCommon::QVDrag2D> drag) { _drag2D = std::move(drag); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleDragStart(QVCommon::QVDrag&);
    void HandleDragging(QVCommon::QVDrag&);
    void HandleDragEnd(QVCommon::QVDrag&);

    engine::Ref<QVCommon::QVDrag2D> _drag2D;
};

} // namespace MyGame::Farm
