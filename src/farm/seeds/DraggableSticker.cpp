/*
 * Carries a press on a UI button over into a drag in the world. Init hands the sticker to the
 * scene root for setup; after that, UpdateDragging finds the live touch of the pointer's finger
 * and UpdatePos puts the entity under it and starts the drag with that same touch. While the
 * component is enabled, the events of _drag2D are passed on as the sticker's own events, without
 * their argument.
 */
#include "farm/seeds/DraggableSticker.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/input/QVInput.h"
#include "framework/input/QVTouch.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraViewport.h"
#include "scene/root/LocalSceneManager.h"

namespace MyGame::Farm {

using QV::Brel::Core::CameraController;

void DraggableSticker::Describe(engine::Type<DraggableSticker>& type) {
    type.Base<engine::Component>().Field("_drag2D", &DraggableSticker::_drag2D);
}

void DraggableSticker::Init() {
    if (QV::Brel::Core::LocalSceneManager* root = QV::Brel::Core::LocalSceneManager::Instance())
        root->SetupDraggable(*this);
}

void DraggableSticker::OnEnable() {
    // The handlers go on whatever _drag2D holds now, and OnDisable takes them off whatever it
    // holds then. The drag has to be set before the component is enabled and kept until it is
    // disabled.
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) {
        drag->OnDragStart.Add(this, &DraggableSticker::HandleDragStart);
        drag->OnDragging.Add(this, &DraggableSticker::HandleDragging);
        drag->OnDragEnd.Add(this, &DraggableSticker::HandleDragEnd);
    }
}

void DraggableSticker::OnDisable() {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) {
        drag->OnDragStart.Remove(this, &DraggableSticker::HandleDragStart);
        drag->OnDragging.Remove(this, &DraggableSticker::HandleDragging);
        drag->OnDragEnd.Remove(this, &DraggableSticker::HandleDragEnd);
    }
}

void DraggableSticker::HandleDragStart(QVCommon::QVDrag&) {
    OnDragStart.Raise();
}
void DraggableSticker::HandleDragging(QVCommon::QVDrag&) {
    OnDragging.Raise();
}
void DraggableSticker::HandleDragEnd(QVCommon::QVDrag&) {
    OnDragEnd.Raise();
}

void DraggableSticker::UpdateDragging(const engine::PointerEventData& pointer) {
    if (QVCommon::QVTouch* touch = QVCommon::QVInput::GetTouch(pointer.pointerId)) UpdatePos(*touch);
}

void DraggableSticker::UpdatePos(QVCommon::QVTouch& touch) {
    engine::Ref<CameraController> controller = CameraController::SceneInstance();
    engine::Camera* camera = controller ? controller->MainCamera.Get() : nullptr;
    // Without a main camera the touch has no world position, so the sticker stays where it is and
    // no drag starts.
    if (!camera) return;
    engine::Vector3 world = QV::Brel::Core::CameraViewport::ScreenToWorldPoint(
        *camera, {touch.touchPosition.x, touch.touchPosition.y, 0.0f});
    // The depth that comes out of the conversion is dropped: a point at (2, 3, -10) places the
    // sticker at (2, 3, 0).
    world.z = 0.0f;
    GetTransform().SetPosition(world);
    // The drag is given the flattened point, the same one the entity has just moved to. This runs
    // on every position update, not just on the first one of a drag.
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->ForceStartDragging({&touch, world, controller->MainCamera, {}});
}

void DraggableSticker::SetDragPlane(engine::Ref<QVCommon::QVPlane> dragPlane) {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->DragAreaController().fallbackPlane = std::move(dragPlane);
}

void DraggableSticker::SetDragCamera(engine::Ref<engine::Camera> dragCamera) {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->Settings().raycastCamera = std::move(dragCamera);
}

void DraggableSticker::StopDragging() {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->ForceStopDragging();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::DraggableSticker)
