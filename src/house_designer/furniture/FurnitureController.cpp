#include "house_designer/furniture/FurnitureController.h"

#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/placement/FurnitureColliderDynamic.h"
#include "items/proxies/Drag2DProxy.h"
#include "scene/rendering/ItemPlaceBlocker.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureController::Describe(engine::Type<FurnitureController>& type) {
    type.Base<engine::Component>()
        .Field("_drag2D", &FurnitureController::_drag2D)
        .Field("_dragCollider", &FurnitureController::_dragCollider)
        .Field("_drag2DProxy", &FurnitureController::_drag2DProxy)
        .Field("_furnitureCollider", &FurnitureController::_furnitureCollider)
        .Field("_itemPlaceBlocker", &FurnitureController::_itemPlaceBlocker);
}

void FurnitureController::InitializeController() {}
void FurnitureController::InitializeDrag() {}
void FurnitureController::EnableDrag(bool) {}
void FurnitureController::Configure(FurniturePlacement) {}
void FurnitureController::ExitEditMode() {}
void FurnitureController::NotifyWillDestroy() {
    _willDestroy = true;
}
void FurnitureController::NotifyManuallyMoved() {}
void FurnitureController::NotifyMovedToOtherFloor() {}
void FurnitureController::ForceStartDragging(QVCommon::QVRaycastHit) {}
void FurnitureController::TryToPlace() {}
engine::Bounds FurnitureController::Bounds() const {
    return {};
}
engine::Vector3 FurnitureController::GetDraggingScreenTouchPosition() const {
    return {};
}
engine::Vector3 FurnitureController::GetDraggingWorldPosition() const {
    return {};
}
bool FurnitureController::TryGetDesiredPlacingBounds(engine::Bounds&) {
    return false;
}
engine::Vector3 FurnitureController::ClampPlacingPosition(engine::Vector3 position) const {
    return position;
}
void FurnitureController::SetDragPlane(engine::Ref<QVCommon::QVPlane>) {}
void FurnitureController::SetDragCamera(engine::Ref<engine::Camera>) {}
void FurnitureController::StopDragging() {}
void FurnitureController::OnEnable() {}
void FurnitureController::OnDisable() {}
void FurnitureController::OnDestroy() {}
void FurnitureController::HandleDragStart(QVCommon::QVDrag&) {}
void FurnitureController::HandleDragging(QVCommon::QVDrag&) {}
void FurnitureController::HandleDragEnd(QVCommon::QVDrag&) {}
void FurnitureController::HandleSolverStatusChanged(bool) {}
void FurnitureController::NotifyPlaced(engine::Ref<FurnitureArea>) {}
void FurnitureController::StartNotifier() {}
void FurnitureController::StopNotifier() {}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureController)
