#include "house_designer/areas/CeilingController.h"

#include <algorithm>

#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/furniture/FurnitureController.h"
#include "scene/screen/TwoPointLineRendererController.h"

namespace QV::Brel::Kivo::HouseDesigner {

void CeilingController::Describe(engine::Type<CeilingController>& type) {
    type.Base<engine::Component>()
        .Field("_furnitureController", &CeilingController::_furnitureController)
        .Field("_twoPointLineRendererController", &CeilingController::_twoPointLineRendererController)
        .Field("_wireAttachingPoint", &CeilingController::_wireAttachingPoint)
        .Field("_overrideStandardWireLength", &CeilingController::_overrideStandardWireLength)
        .Field("_overrideWireLength", &CeilingController::_overrideWireLength);
}

engine::Vector3 CeilingController::ClampPosition(engine::Vector3 position) {
    return position;
}
void CeilingController::UpdateVisual() {}
engine::Vector2 CeilingController::WireLength() const {
    return _overrideWireLength;
}
void CeilingController::OnMade() {}
void CeilingController::OnEnable() {}
void CeilingController::OnDisable() {}
void CeilingController::OnLateUpdate() {}
void CeilingController::HandlePlaced(engine::Ref<FurnitureArea>) {}
void CeilingController::HandleHoverPlaceableArea(bool isPlaceable) {
    _isPlaceable = isPlaceable;
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::CeilingController)
