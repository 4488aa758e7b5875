/*
 * Keeps a hanging piece and its wire in step with a FurnitureController. The controller asks for a
 * clamped target through a delegate, and its events drive the rest: hovering decides whether the
 * wire shows, the start of a move turns on redrawing in late updates, and placing draws once more
 * and turns that off. Drawing also depends on the last hover result, which starts as false.
 */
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

void CeilingController::OnMade() {
    if (FurnitureController* controller = _furnitureController.Get()) {
        // The delegate holds a Ref instead of a bare this, because the controller may call it
        // after this component is gone; the position then comes back unclamped.
        engine::Ref<CeilingController> self(this);
        controller->ClampPlacingPositionDelegate = [self](engine::Vector3 position) {
            CeilingController* lamp = self.Get();
            return lamp ? lamp->ClampPosition(position) : position;
        };
    }
}

void CeilingController::OnEnable() {
    FurnitureController* controller = _furnitureController.Get();
    if (!controller) return;
    controller->OnHoverPlaceableArea.Add(this, &CeilingController::HandleHoverPlaceableArea);
    controller->OnWillMove.Add(this, &CeilingController::HandleWillMove);
    controller->OnPlaced.Add(this, &CeilingController::HandlePlaced);
    controller->OnMovedManually.Add(this, &CeilingController::HandleMovedManually);
    controller->OnInitialized.Add(this, &CeilingController::HandleInitialized);
}

// Mirrors OnEnable: a handler added there needs its removal here, or it would stay subscribed
// while the component is disabled.
void CeilingController::OnDisable() {
    FurnitureController* controller = _furnitureController.Get();
    if (!controller) return;
    controller->OnHoverPlaceableArea.Remove(this, &CeilingController::HandleHoverPlaceableArea);
    controller->OnWillMove.Remove(this, &CeilingController::HandleWillMove);
    controller->OnPlaced.Remove(this, &CeilingController::HandlePlaced);
    controller->OnMovedManually.Remove(this, &CeilingController::HandleMovedManually);
    controller->OnInitialized.Remove(this, &CeilingController::HandleInitialized);
}

void CeilingController::OnLateUpdate() {
    if (_shouldUpdateVisual) UpdateVisual();
}

void CeilingController::HandlePlaced(engine::Ref<FurnitureArea>) {
    UpdateVisual();
    _shouldUpdateVisual = false;
}

void CeilingController::HandleHoverPlaceableArea(bool isPlaceable) {
    _isPlaceable = isPlaceable;
    if (Core::Rendering::TwoPointLineRendererController* wire = _twoPointLineRendererController.Get())
        wire->Enable(isPlaceable);
}

engine::Vector2 CeilingController::WireLength() const {
    return _overrideStandardWireLength ? _overrideWireLength : HouseDesignerDatabase::Instance().WireLength();
}

// With limits (1, 4), a distance of 0.5 gives 1, 3 stays 3 and 8 gives 4. std::clamp is no
// substitute, since it is undefined when the limits are in the wrong order.
float CeilingController::HangingDistance(float distance, engine::Vector2 limits) {
    // The longest first, then the shortest: wire lengths whose shortest exceeds their longest give the shortest.
    return std::max(std::min(distance, limits.y), limits.x);
}

// The distance is taken from the lamp's present position, in a straight line and not only along y,
// so the result depends on where the lamp is when this runs. With limits (1, 4) and a spot at
// height 10, a lamp 3 straight below ends at height 7 and one 8 below at 6.
engine::Vector3 CeilingController::ClampPosition(engine::Vector3 position) {
    const float distance = HangingDistance((position - GetTransform().Position()).Magnitude(), WireLength());
    return position - engine::Vector3{0.0f, distance, 0.0f};
}

void CeilingController::UpdateVisual() {
    FurnitureController* controller = _furnitureController.Get();
    engine::Bounds target;
    // Without a placeable spot or placing bounds, the attaching point and the wire stay as last
    // drawn.
    if (!_isPlaceable || !controller || !controller->TryGetDesiredPlacingBounds(target)) return;
    if (engine::Transform* point = _wireAttachingPoint.Get()) {
        engine::Vector3 at = point->Position();
        // Only the height changes: bounds centred at 6 with extents of 0.5 put the point at 6.5,
        // the top of the place the piece is heading for.
        at.y = target.center.y + target.extents.y;
        point->SetPosition(at);
    }
    if (Core::Rendering::TwoPointLineRendererController* wire = _twoPointLineRendererController.Get())
        wire->UpdateVisual();
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::CeilingController)
