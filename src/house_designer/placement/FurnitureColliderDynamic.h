#pragma once

#include <climits>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "framework/drag/QVDrag.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "house_designer/placement/FurnitureColliderBase.h"
#include "house_designer/placement/FurniturePlacementTypes.h"
#include "scene/rendering/SortingProxyObject.h"

namespace QV::Brel::Kivo::HouseDesigner {

class FurnitureArea;

/// Orders ray hits by how far they lie from one point, nearest first.
struct RaycastHitComparer {
    engine::Vector2 Point;
    int Compare(engine::Vector2 a, engine::Vector2 b) const;
};

/// The placement solver of a piece: finds, for the piece's box where it stands now, an accepting furniture area and
/// a spot on it clear of the other pieces, at most once a frame. While the piece is dragged it solves every frame and
/// a pooled stand-in box holds the spot it found, so that other pieces and dropped items keep off it.
class FurnitureColliderDynamic : public FurnitureColliderBase, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<FurnitureColliderDynamic>& type);

    static constexpr std::string_view ClassName = "FurnitureColliderDynamic";
    using Steps = FurnitureSolveStep;

    // The solver's answer turned from placeable to not, or back.
    engine::Event<bool> OnStatusChanged;

    static RaycastHitComparer MyRaycastHitComparer;

    // Solves unless this frame's answer stands.
    void UpdateCollision();
    // The next question solves again, also within this frame: the piece was moved by code.
    void NotifyManuallyMoved() { _updateFrame = INT_MIN; }
    // The target box when there is a spot, else the piece's own box.
    bool TryGetDesiredPlacingBounds(engine::Bounds& bounds);
    // From the piece's box to the target box; zero without a spot.
    bool TryGetDesiredPlacingOffset(engine::Vector3& offset);
    // The answer of the drag update and the release; the area is forgotten afterwards.
    void GetColliderStatusAndClearPotentialArea(bool& isPlaceable, engine::Ref<FurnitureArea>& targetArea,
                                                engine::Vector3& targetOffset);
    void ClearPotentialArea() { _targetArea = {}; }

    // One solve, then idle until a drag.
    void Initialize();
    void EnableCollisionDetection(bool enable);
    void SetUseDragAsCheckPointSource(engine::Ref<QVCommon::QVDrag> drag) { _drag = std::move(drag); }

    void CreatePlaceholder();
    void UpdatePlaceholder();
    void DestroyPlaceholder();

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    FurnitureStatus Status() const { return _status; }
    Steps Step() const { return _step; }
    const engine::Bounds& BuiltBounds() const { return _builtBounds; }
    const engine::Ref<FurnitureArea>& TargetArea() const { return _targetArea; }
    const engine::Ref<FurnitureColliderBase>& Placeholder() const { return _furnitureColliderPlaceholder; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The piece's box collider's world bounds.
    engine::Bounds ColliderBounds() const;
    // Forgets the last search's points and boxes; the own collider's box, where the next one starts from.
    engine::Bounds StartSearch();
    void FindPlaceableArea();
    void FindPlaceableAreaOnCeiling();
    bool FindPointInArea(engine::Vector3 point);
    bool FindPossibleArea(engine::Vector3 origin, engine::Vector2 direction, float length, bool inCurrentArea,
                          engine::Vector3& result);
    bool FindNewPointInArea(engine::Vector3 point, engine::Vector3& result);
    bool IsDesiredArea(const FurnitureArea* area, bool inCurrentArea) const;
    bool TryAdjustBounds(const engine::Bounds& bounds, engine::Bounds& adjusted);
    void CheckOverlapping();
    void ResolveOverlapping();
    engine::Bounds BuildBoundsAgainst(TestSide side) const;
    bool IsOverlappingAny(const engine::Bounds& box);
    bool IsOwnOrIgnored(const engine::Collider2D& collider, FurnitureColliderBase*& other) const;

    FurnitureStatus _lastStatus = FurnitureStatus::Uncertain;
    FurnitureStatus _status = FurnitureStatus::Uncertain;
    Core::SortingProxyObject _sortingProxyObject;
    int _orderInLayerOffset = 0;
    Steps _step = Steps::FindTopLeftPoint;
    engine::Vector3 _topLeftPoint;
    engine::Vector3 _topRightPoint;
    engine::Bounds _builtBounds;
    engine::Bounds _otherOverlappingBounds;
    engine::Ref<FurnitureArea> _targetArea;
    engine::Ref<FurnitureColliderBase> _furnitureColliderPlaceholder;
    engine::Ref<QVCommon::QVDrag> _drag;
    int _updateFrame = INT_MIN;
};

} // namespace QV::Brel::Kivo::HouseDesigner
