/*
 * Takes a piece through a drag, from press to release. InitializeDrag hooks the QVDrag2D
 * callbacks; the handlers put questions to the FurnitureColliderDynamic solver and pass its
 * answers on through the controller's own events. The release runs TryToPlace, which either hands
 * the piece to PlaceFurnitureDelegate or leaves it hovering with a per-frame routine.
 * InitializeController has to run first, since it hooks the handlers and leaves input off until
 * EnableDrag(true). The steps share _state, _willDestroy and _notificationRoutine.
 */
#include "house_designer/furniture/FurnitureController.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/placement/FurnitureColliderDynamic.h"
#include "items/proxies/Drag2DProxy.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/ItemPlaceBlocker.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Kivo::HouseDesigner {

// Registers the references to the piece's parts. Run-time values such as _state, _willDestroy and
// _dragHooked are not registered and start from their defaults in the class.
void FurnitureController::Describe(engine::Type<FurnitureController>& type) {
    type.Base<engine::Component>()
        .Field("_drag2D", &FurnitureController::_drag2D)
        .Field("_dragCollider", &FurnitureController::_dragCollider)
        .Field("_drag2DProxy", &FurnitureController::_drag2DProxy)
        .Field("_furnitureCollider", &FurnitureController::_furnitureCollider)
        .Field("_itemPlaceBlocker", &FurnitureController::_itemPlaceBlocker);
}

// ---- set-up ----

void FurnitureController::InitializeController() {
    InitializeDrag();
    EnableDrag(false);
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) {
        // Removing before adding keeps a second InitializeController call from subscribing the
        // handler twice. The subscription precedes Initialize so that a status raised while the
        // solver starts up is heard too.
        solver->OnStatusChanged.Remove(this, &FurnitureController::HandleSolverStatusChanged);
        solver->OnStatusChanged.Add(this, &FurnitureController::HandleSolverStatusChanged);
        solver->Initialize();
    }
    OnInitialized.Raise();
}

void FurnitureController::InitializeDrag() {
    QVCommon::QVDrag2D* drag = _drag2D.Get();
    if (!drag) {
        Core::GameLogger::LogError(ClassName, "_drag2D is null, dragging disabled", &GetEntity());
        return;
    }
    // This runs on every call, ahead of the _dragHooked check: calling InitializeDrag again sets
    // the drag up with the scene root once more, yet the three handlers below are added a single
    // time.
    if (Core::LocalSceneManager* root = Core::LocalSceneManager::Instance()) root->SetupDraggable(*this);
    if (_dragHooked) return;
    _dragHooked = true;
    drag->OnDragStart.Add(this, &FurnitureController::HandleDragStart);
    drag->OnDragging.Add(this, &FurnitureController::HandleDragging);
    drag->OnDragEnd.Add(this, &FurnitureController::HandleDragEnd);
}

void FurnitureController::EnableDrag(bool enable) {
    // The proxy is brought to the piece's position before input is switched on, as the piece may
    // have moved since the last drag. Disabling leaves the proxy where it is.
    if (enable)
        if (Core::Drag2DProxy* proxy = _drag2DProxy.Get()) proxy->GetTransform().SetPosition(GetTransform().Position());
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) {
        drag->SetEnabled(enable);
        // The collider follows the drag component's switch. Bounds depends on it: while the
        // collider is off, it answers with a box of no size.
        if (engine::Collider2D* collider = _dragCollider.Get()) collider->SetEnabled(enable);
    }
}

void FurnitureController::Configure(FurniturePlacement placement) {
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) solver->Configure(placement);
    if (Core::ItemPlaceBlocker* blocker = _itemPlaceBlocker.Get()) blocker->Configure(placement);
}

void FurnitureController::ExitEditMode() {
    // A drag in progress is stopped while the drag component is still enabled, and only then is
    // input switched off.
    if (QVCommon::QVDrag2D* drag = _drag2D.Get())
        if (drag->State() == QVCommon::QVDrag::DragState::Dragging) drag->ForceStopDragging();
    EnableDrag(false);
}

void FurnitureController::NotifyWillDestroy() {
    // TryToPlace reads this flag right after raising OnWillPlace. A listener that calls
    // NotifyWillDestroy from that event therefore ends the release there, with no state change, no
    // delegate call and no OnPlaced.
    _willDestroy = true;
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) solver->EnableCollisionDetection(false);
}

void FurnitureController::NotifyManuallyMoved() {
    // The solver is told before the listeners, so they can query it about the new position. While
    // a piece floats, FloatingNotification calls this every frame, so OnMovedManually handlers
    // should stay cheap.
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) solver->NotifyManuallyMoved();
    OnMovedManually.Raise();
}

void FurnitureController::NotifyMovedToOtherFloor() {
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) solver->ClearPotentialArea();
}

void FurnitureController::ForceStartDragging(QVCommon::QVRaycastHit hit) {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->ForceStartDragging(hit);
}

// ---- answers ----

engine::Bounds FurnitureController::Bounds() const {
    const engine::Collider2D* collider = _dragCollider.Get();
    // A missing or disabled collider gives a zero-size box at the piece's position, so callers
    // still get a usable centre.
    if (!collider || !collider->Enabled()) return {GetTransform().Position(), engine::Vector3::Zero()};
    const engine::Rect box = collider->Bounds();
    // Turns corner and size into two corners on the z = 0 plane: x 2, y 1, width 3, height 2
    // becomes (2, 1, 0) to (5, 3, 0).
    return engine::Bounds::MinMax({box.x, box.y, 0.0f}, {box.x + box.width, box.y + box.height, 0.0f});
}

engine::Vector3 FurnitureController::GetDraggingScreenTouchPosition() const {
    const QVCommon::QVDrag2D* drag = _drag2D.Get();
    return drag ? drag->LastDraggingScreenPosition() : engine::Vector3::Zero();
}

engine::Vector3 FurnitureController::GetDraggingWorldPosition() const {
    const QVCommon::QVDrag2D* drag = _drag2D.Get();
    return drag ? drag->LastDraggingWorldPosition() : engine::Vector3::Zero();
}

bool FurnitureController::TryGetDesiredPlacingBounds(engine::Bounds& bounds) {
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) return solver->TryGetDesiredPlacingBounds(bounds);
    // Without a solver the caller still gets the piece's present bounds, and false says that they
    // are not a desired spot.
    bounds = Bounds();
    return false;
}

engine::Vector3 FurnitureController::ClampPlacingPosition(engine::Vector3 position) const {
    // An unset delegate means no limit. The test is needed because calling an empty std::function
    // throws.
    return ClampPlacingPositionDelegate ? ClampPlacingPositionDelegate(position) : position;
}

// ---- IDraggable ----

void FurnitureController::SetDragPlane(engine::Ref<QVCommon::QVPlane> dragPlane) {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->DragAreaController().fallbackPlane = std::move(dragPlane);
}

void FurnitureController::SetDragCamera(engine::Ref<engine::Camera> dragCamera) {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->Settings().raycastCamera = std::move(dragCamera);
}

void FurnitureController::StopDragging() {
    if (QVCommon::QVDrag2D* drag = _drag2D.Get()) drag->ForceStopDragging();
}

// ---- life ----

void FurnitureController::OnEnable() {
    if (Core::Drag2DProxy* proxy = _drag2DProxy.Get()) proxy->GetEntity().SetActive(true);
}

void FurnitureController::OnDisable() {
    if (Core::Drag2DProxy* proxy = _drag2DProxy.Get()) proxy->GetEntity().SetActive(false);
}

void FurnitureController::OnDestroy() {
    StopNotifier();
    // The proxy's entity is destroyed explicitly here, along with the piece it serves.
    if (Core::Drag2DProxy* proxy = _drag2DProxy.Get()) engine::Runtime::Destroy(proxy->GetEntity());
    _drag2D = {};
    _dragCollider = {};
}

// ---- the move ----

void FurnitureController::HandleDragStart(QVCommon::QVDrag& drag) {
    // Set before OnWillMove, so its listeners already see IsPlaced() as false.
    _state = State::Moving;
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) {
        solver->SetUseDragAsCheckPointSource(engine::Ref<QVCommon::QVDrag>(&drag));
        solver->EnableCollisionDetection(true);
    }
    OnWillMove.Raise();
}

void FurnitureController::HandleDragging(QVCommon::QVDrag&) {
    FurnitureColliderDynamic* solver = _furnitureCollider.Get();
    if (!solver) return;
    bool isPlaceable = false;
    engine::Ref<FurnitureArea> area;
    engine::Vector3 offset;
    // Reading the status also takes the potential area out of the solver. A second read without a
    // new solve can thus report a placeable spot with no area, which TryToPlace has to handle.
    solver->GetColliderStatusAndClearPotentialArea(isPlaceable, area, offset);
    OnMove.Raise(area, isPlaceable, offset);
}

void FurnitureController::HandleDragEnd(QVCommon::QVDrag&) {
    TryToPlace();
}

void FurnitureController::HandleSolverStatusChanged(bool isPlaceable) {
    OnHoverPlaceableArea.Raise(isPlaceable);
}

void FurnitureController::TryToPlace() {
    // A routine left from an earlier hover runs on through the next drag and ends here.
    StopNotifier();
    bool isPlaceable = false;
    engine::Ref<FurnitureArea> area;
    engine::Vector3 offset;
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) {
        solver->GetColliderStatusAndClearPotentialArea(isPlaceable, area, offset);
        // A drag update of this frame took the area along with its answer: solve again rather than place on none.
        if (isPlaceable && !area) {
            // Makes the solver look again, and also raises OnMovedManually once more for this
            // release.
            NotifyManuallyMoved();
            solver->GetColliderStatusAndClearPotentialArea(isPlaceable, area, offset);
        }
    }
    if (isPlaceable && area) {
        // The solver's offset is relative to where the piece is now: position (4, 2, 0) with
        // offset (0.5, -1, 0) gives (4.5, 1, 0) before clamping.
        const engine::Vector3 target = ClampPlacingPosition(GetTransform().Position() + offset);
        OnWillPlace.Raise(area, target);
        if (_willDestroy) return;
        // The state changes before the delegate runs, so IsPlaced() is already true while the
        // piece is being carried. OnPlaced waits for the completion callback.
        _state = State::Placed;
        if (PlaceFurnitureDelegate) {
            // The callback may run much later, so it holds a Ref and checks it instead of relying
            // on a raw this.
            engine::Ref<FurnitureController> self(this);
            PlaceFurnitureDelegate(area, target, [self, area] {
                if (FurnitureController* controller = self.Get()) controller->NotifyPlaced(area);
            });
        } else {
            NotifyPlaced(area);
        }
        return;
    }
    // Reached with no placeable area, and also when there is no solver, because isPlaceable then
    // keeps its false default. The empty area and zero target below tell listeners that the piece
    // stays afloat.
    StartNotifier();
    OnWillPlace.Raise(engine::Ref<FurnitureArea>(), engine::Vector3::Zero());
    if (_willDestroy) return;
    _state = State::Hovering;
    NotifyPlaced(engine::Ref<FurnitureArea>());
}

void FurnitureController::NotifyPlaced(engine::Ref<FurnitureArea> area) {
    if (FurnitureColliderDynamic* solver = _furnitureCollider.Get()) solver->EnableCollisionDetection(false);
    OnPlaced.Raise(area);
}

// The Ref is taken by value so that the coroutine frame keeps its own copy across frames. The loop
// ends by itself once that Ref is empty.
engine::Routine FloatingNotification(engine::Ref<FurnitureController> controller) {
    while (controller) {
        controller->NotifyManuallyMoved();
        co_await engine::NextFrame();
    }
}

void FurnitureController::StartNotifier() {
    StopNotifier();
    // An inactive entity gets no routine, so the state can be Hovering while IsNotifierRunning()
    // is false.
    if (!GetEntity().ActiveInHierarchy()) return;
    _notificationRoutine = engine::StartRoutine(*this, FloatingNotification(engine::Ref<FurnitureController>(this)));
}

void FurnitureController::StopNotifier() {
    if (_notificationRoutine) _notificationRoutine.Stop();
    // Clearing the handle makes a repeated stop harmless and turns IsNotifierRunning() false.
    _notificationRoutine = {};
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureController)
