/*
 * Declares the component that drags a piece, with the events and delegates through which other
 * code takes part. A drag raises OnWillMove, then OnMove for each update if there is a solver,
 * then OnWillPlace and OnPlaced on release, unless NotifyWillDestroy cuts it short. The state goes
 * to Moving at the start and ends as Placed or Hovering. Parts are held as engine::Ref and tested
 * before use, so a missing one disables only what depends on it.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "house_designer/furniture/FurnitureState.h"
#include "house_designer/placement/FurnitureColliderDynamic.h"
#include "scene/drag/IDraggable.h"
#include "scene/ids/FurniturePlacement.h"

namespace QV::Brel::Core {
class Drag2DProxy;
class ItemPlaceBlocker;
} // namespace QV::Brel::Core

namespace QV::Brel::Kivo::HouseDesigner {

class FurnitureArea;

/// Drags a piece, asks its solver every frame where it would land, and on release carries it onto its spot or
/// leaves it floating where it was dropped.
class FurnitureController : public engine::Component, public Core::IDraggable {
public:
    static void Describe(engine::Type<FurnitureController>& type);

    static constexpr std::string_view ClassName = "FurnitureController";
    using State = FurnitureState;
    using ClampPositionFunc = std::function<engine::Vector3(engine::Vector3)>;
    using PlaceFurnitureFunc =
        std::function<void(engine::Ref<FurnitureArea> area, engine::Vector3 target, std::function<void()> onComplete)>;

    engine::Event<bool> OnHoverPlaceableArea;
    engine::Event<> OnWillMove;
    // The vector is the offset from the piece's present position to the solver's spot, not a world
    // position.
    engine::Event<engine::Ref<FurnitureArea>, bool, engine::Vector3> OnMove;
    // Raised before the piece is carried to its target. The area is empty and the target zero when
    // no spot was found.
    engine::Event<engine::Ref<FurnitureArea>, engine::Vector3> OnWillPlace;
    // Area empty when floating.
    engine::Event<engine::Ref<FurnitureArea>> OnPlaced;
    // Also raised every frame while the floating routine runs, not just after a single move.
    engine::Event<> OnMovedManually;
    engine::Event<> OnInitialized;

    ClampPositionFunc ClampPlacingPositionDelegate;
    // Whoever sets this must call onComplete when the piece arrives: that call switches off the
    // solver's collision detection and raises OnPlaced. When unset, OnPlaced follows at once and
    // this class does not move the piece.
    PlaceFurnitureFunc PlaceFurnitureDelegate;

    void InitializeController();
    void InitializeDrag();
    void EnableDrag(bool enable);
    void Configure(FurniturePlacement placement);
    void EnterEditMode() { EnableDrag(true); }
    void ExitEditMode();
    void NotifyWillDestroy();
    void NotifyManuallyMoved();
    void NotifyMovedToOtherFloor();
    void ForceStartDragging(QVCommon::QVRaycastHit hit);
    // The release: onto the solver's spot, or floating.
    void TryToPlace();

    engine::Bounds Bounds() const;
    engine::Vector3 GetDraggingScreenTouchPosition() const;
    engine::Vector3 GetDraggingWorldPosition() const;
    bool IsPlaced() const { return _state == State::Placed; }
    State CurrentState() const { return _state; }
    // Stays true once set; no method of this class clears it.
    bool WillDestroy() const { return _willDestroy; }
    bool TryGetDesiredPlacingBounds(engine::Bounds& bounds);
    engine::Vector3 ClampPlacingPosition(engine::Vector3 position) const;
    // This and the two accessors below return null when the reference is empty.
    FurnitureColliderDynamic* Solver() const { return _furnitureCollider.Get(); }
    QVCommon::QVDrag2D* Drag() const { return _drag2D.Get(); }
    engine::Collider2D* DragCollider() const { return _dragCollider.Get(); }
    bool IsNotifierRunning() const { return static_cast<bool>(_notificationRoutine); }

    // IDraggable.
    void SetDragPlane(engine::Ref<QVCommon::QVPlane> dragPlane) override;
    void SetDragCamera(engine::Ref<engine::Camera> dragCamera) override;
    void StopDragging() override;
    // Answers the interface with the component's own entity. The qualified name is needed, as a
    // plain GetEntity() here would call itself.
    engine::Entity& GetEntity() const override { return engine::Component::GetEntity(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleDragStart(QVCommon::QVDrag& drag);
    void HandleDragging(QVCommon::QVDrag& drag);
    void HandleDragEnd(QVCommon::QVDrag& drag);
    void HandleSolverStatusChanged(bool isPlaceable);
    void NotifyPlaced(engine::Ref<FurnitureArea> area);
    void StartNotifier();
    void StopNotifier();

    engine::Ref<QVCommon::QVDrag2D> _drag2D;
    engine::Ref<engine::Collider2D> _dragCollider;
    engine::Ref<Core::Drag2DProxy> _drag2DProxy;
    engine::Ref<FurnitureColliderDynamic> _furnitureCollider;
    engine::Ref<Core::ItemPlaceBlocker> _itemPlaceBlocker;
    bool _willDestroy = false;
    engine::RoutineHandle _notificationRoutine;
    // A piece that has not been dragged yet counts as placed.
    State _state = State::Placed;
    // Keeps repeated InitializeDrag calls from adding the drag handlers again.
    bool _dragHooked = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
