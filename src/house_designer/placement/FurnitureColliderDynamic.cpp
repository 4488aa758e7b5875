/*
 * Works out where a dragged piece of furniture would come to rest. UpdateCollision runs at most
 * one solve a frame, which fits the piece's box into an accepting area and, where its kind
 * requires, moves it clear of other furniture. The solve leaves its outcome in _step, _builtBounds
 * and _targetArea; UpdateCollision turns the step into a status and raises an event when that
 * changes. The public queries call UpdateCollision themselves before they read the result. While
 * detection is on, a borrowed placeholder collider stands at the solved spot. Physics results pass
 * through buffers shared with other code, so they are reset after use.
 */
#include "house_designer/placement/FurnitureColliderDynamic.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/catalogue/HouseDesignerConstants.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/designer/HouseDesignerContext.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/Physics2DContext.h"

namespace QV::Brel::Kivo::HouseDesigner {

using Core::Physics2DContext;

// One comparer serves all instances: its Point must be set just before each sort, as
// FindPossibleArea does.
RaycastHitComparer FurnitureColliderDynamic::MyRaycastHitComparer;

namespace {

constexpr engine::Vector2 Down = {0.0f, -1.0f};
constexpr engine::Vector2 Up = {0.0f, 1.0f};

engine::Vector2 XY(engine::Vector3 v) {
    return {v.x, v.y};
}

engine::Bounds FromMinMax(engine::Vector3 min, engine::Vector3 max) {
    return engine::Bounds::MinMax(min, max);
}

engine::Bounds FromRect(const engine::Rect& rect) {
    return FromMinMax({rect.x, rect.y, 0.0f}, {rect.x + rect.width, rect.y + rect.height, 0.0f});
}

// A box of size `size` hanging from its upper-left corner.
engine::Bounds BoxFromTopLeft(engine::Vector3 topLeft, engine::Vector3 size) {
    // Y grows upwards, so the height is subtracted: a corner at (2, 5) with size (3, 1) gives x
    // from 2 to 5 and y from 4 to 5.
    return FromMinMax({topLeft.x, topLeft.y - size.y, 0.0f}, {topLeft.x + size.x, topLeft.y, size.z});
}

// The colliders under a point or a rectangle, no more than the shared buffer takes.
int FillColliders(std::vector<engine::Ref<engine::Collider2D>> found) {
    auto& buffer = Physics2DContext::Collider2DArray();
    // Colliders beyond the capacity are dropped. The returned count is what the caller may read
    // and must afterwards hand to ResetCollider2DArray.
    const int count = std::min<int>(static_cast<int>(found.size()), Physics2DContext::ColliderCapacity);
    for (int i = 0; i < count; ++i)
        buffer[i] = std::move(found[i]);
    return count;
}

float RaycastLength() {
    return HouseDesignerDatabase::Instance().RaycastLength().y;
}

uint32_t FurnitureAreaMask() {
    return static_cast<uint32_t>(Core::LayerMaskConstants::Instance().FurnitureAreaMask);
}

} // namespace

int RaycastHitComparer::Compare(engine::Vector2 a, engine::Vector2 b) const {
    // Squared distances order the same way as true ones and save the square root.
    const float da = (a - Point).SqrMagnitude();
    const float db = (b - Point).SqrMagnitude();
    return da < db ? -1 : (da > db ? 1 : 0);
}

void FurnitureColliderDynamic::Describe(engine::Type<FurnitureColliderDynamic>& type) {
    type.Base<FurnitureColliderBase>()
        .Field("_sortingProxyObject", &FurnitureColliderDynamic::_sortingProxyObject)
        .Field("_orderInLayerOffset", &FurnitureColliderDynamic::_orderInLayerOffset);
}

// ---- queries ----

void FurnitureColliderDynamic::UpdateCollision() {
    const int frame = static_cast<int>(engine::Time::FrameCount());
    // Later calls in the same frame reuse the first result, so a piece moved after the solve gets
    // a new one only in the next frame.
    if (_updateFrame == frame) return;
    _updateFrame = frame;
    if (_placement == FurniturePlacement::Ceiling)
        FindPlaceableAreaOnCeiling();
    else
        FindPlaceableArea();
    // A solved box is of use only together with the area it lies in, so a missing area turns the
    // result into not placeable.
    if (_step == Steps::Final && !_targetArea) {
        Core::GameLogger::LogError(ClassName, "Step reaches final but target area is null", &GetEntity());
        _step = Steps::NotPlaceable;
    }
    // The stand-in moves by the status of the previous solve, with the box of this one.
    UpdatePlaceholder();
    if (_step == Steps::NotPlaceable)
        _status = FurnitureStatus::NonPlaceable;
    else if (_step == Steps::Final)
        _status = FurnitureStatus::Placeable;
    // Listeners hear of changes only; a piece that stays placeable from frame to frame raises
    // nothing.
    if (_status != _lastStatus) {
        _lastStatus = _status;
        OnStatusChanged.Raise(_status == FurnitureStatus::Placeable);
    }
}

bool FurnitureColliderDynamic::TryGetDesiredPlacingBounds(engine::Bounds& bounds) {
    UpdateCollision();
    if (_status == FurnitureStatus::Placeable) {
        bounds = _builtBounds;
        return true;
    }
    // On failure the caller still gets a usable box: the collider's present one.
    bounds = ColliderBounds();
    return false;
}

bool FurnitureColliderDynamic::TryGetDesiredPlacingOffset(engine::Vector3& offset) {
    UpdateCollision();
    if (_status == FurnitureStatus::Placeable) {
        // The shift that brings the collider's centre onto the solved centre: solved (3, 1) and
        // present (2.5, 1.4) give (0.5, -0.4). The present bounds are read here and not during the
        // solve, so the shift fits the piece's position at the time of the call.
        offset = _builtBounds.center - ColliderBounds().center;
        return true;
    }
    offset = engine::Vector3::Zero();
    return false;
}

void FurnitureColliderDynamic::GetColliderStatusAndClearPotentialArea(bool& isPlaceable,
                                                                      engine::Ref<FurnitureArea>& targetArea,
                                                                      engine::Vector3& targetOffset) {
    UpdateCollision();
    isPlaceable = _status == FurnitureStatus::Placeable;
    if (isPlaceable) {
        targetArea = _targetArea;
        targetOffset = _builtBounds.center - ColliderBounds().center;
    } else {
        targetArea = {};
        targetOffset = engine::Vector3::Zero();
    }
    // Forgetting the area lets the next solve start without a preferred one. A second call in the
    // same frame does not solve again, so it can report placeable with an empty area; read the
    // area from the first call.
    _targetArea = {};
}

// ---- life ----

void FurnitureColliderDynamic::Initialize() {
    // One solve settles the starting status before the updates stop. The queries still work on a
    // disabled component, because they solve on demand.
    UpdateCollision();
    SetEnabled(false);
    DestroyPlaceholder();
}

void FurnitureColliderDynamic::EnableCollisionDetection(bool enable) {
    SetEnabled(enable);
    if (enable)
        CreatePlaceholder();
    else
        DestroyPlaceholder();
}

void FurnitureColliderDynamic::OnUpdate() {
    UpdateCollision();
}

void FurnitureColliderDynamic::OnDisable() {}

int FurnitureColliderDynamic::GetSortingLayerValue() {
    QVCommon::IQVRaycastReceiverSortingProxy* proxy = _sortingProxyObject.QVRaycastReceiverSortingProxy();
    if (!proxy) {
        Core::GameLogger::LogError(ClassName, "SortingProxyObject is not assigned", &GetEntity());
        return 0;
    }
    return proxy->GetSortingLayerValue();
}

int FurnitureColliderDynamic::GetOrderInLayer() {
    QVCommon::IQVRaycastReceiverSortingProxy* proxy = _sortingProxyObject.QVRaycastReceiverSortingProxy();
    if (!proxy) {
        Core::GameLogger::LogError(ClassName, "SortingProxyObject is not assigned", &GetEntity());
        return 0;
    }
    // The offset sets this collider in front of or behind its sorting proxy within the same layer.
    return proxy->GetOrderInLayer() + _orderInLayerOffset;
}

// ---- placeholder ----

void FurnitureColliderDynamic::CreatePlaceholder() {
    // Solved before the placeholder is borrowed, so the status is up to date when it arrives. A
    // placeholder already held is kept.
    UpdateCollision();
    if (_furnitureColliderPlaceholder) return;
    _furnitureColliderPlaceholder = HouseDesignerContext::Instance()->ObtainFurnitureColliderPlaceholder();
    // The placeholder takes the shape of this piece's own box, so that it covers the same space at
    // the solved spot.
    if (FurnitureColliderBase* placeholder = _furnitureColliderPlaceholder.Get())
        if (engine::BoxCollider2D* own = Collider()) placeholder->SetCollider(own->Offset(), own->Size());
}

void FurnitureColliderDynamic::UpdatePlaceholder() {
    FurnitureColliderBase* placeholder = _furnitureColliderPlaceholder.Get();
    if (!placeholder) return;
    if (_status == FurnitureStatus::Placeable) {
        placeholder->EnableCollider(true);
        // The position moves by the difference of the two centres, not to the solved centre
        // itself, since the box may be offset from the transform.
        placeholder->GetTransform().SetPosition(GetTransform().Position() +
                                                (_builtBounds.center - ColliderBounds().center));
    } else {
        // Without a valid spot the placeholder must not block other pieces at its last position.
        placeholder->EnableCollider(false);
    }
}

void FurnitureColliderDynamic::DestroyPlaceholder() {
    if (!_furnitureColliderPlaceholder) {
        _furnitureColliderPlaceholder = {};
        return;
    }
    // The context may already be gone, for example at teardown; then there is nobody to return the
    // placeholder to and only the reference is dropped.
    if (HouseDesignerContext::HasInstance())
        HouseDesignerContext::Instance()->ReturnFurnitureColliderPlaceholder(*_furnitureColliderPlaceholder);
    _furnitureColliderPlaceholder = {};
}

// ---- the solve ----

engine::Bounds FurnitureColliderDynamic::ColliderBounds() const {
    if (engine::BoxCollider2D* box = Collider()) return FromRect(box->Bounds());
    // Without a box the piece counts as a point: zero extents at its own position.
    return {GetTransform().Position(), engine::Vector3::Zero()};
}

bool FurnitureColliderDynamic::IsDesiredArea(const FurnitureArea* area, bool inCurrentArea) const {
    if (!area) return false;
    // With inCurrentArea set, a remembered area excludes all others, which keeps the corners of
    // one box from landing in different areas. While none is remembered, any accepting area will
    // do.
    if (inCurrentArea && _targetArea && _targetArea.Get() != area) return false;
    return HouseDesignerConstants::Accepts(area->Placement(), _placement);
}

// Tells whether the point lies in a fitting area and, if so, remembers that area in _targetArea.
// The memory outlasts the solve, so on the next frame the piece prefers the area it was in.
bool FurnitureColliderDynamic::FindPointInArea(engine::Vector3 point) {
    const int count =
        FillColliders(engine::Physics2D::OverlapPointAll(XY(point), Physics2DContext::FurnitureAreaFilter()));
    auto& buffer = Physics2DContext::Collider2DArray();
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        engine::Ref<FurnitureArea> area =
            buffer[i] ? buffer[i]->GetComponent<FurnitureArea>() : engine::Ref<FurnitureArea>();
        if (IsDesiredArea(area.Get(), true)) {
            _targetArea = area;
            found = true;
        }
    }
    // Reset on success and failure alike, so that no collider references stay behind in the shared
    // buffer.
    Physics2DContext::ResetCollider2DArray(count);
    return found;
}

// Casts a ray and takes the nearest hit whose area accepts this piece, passing over nearer ones
// that do not. Success also replaces _targetArea; failure leaves it alone and sets the result to
// zero.
bool FurnitureColliderDynamic::FindPossibleArea(engine::Vector3 origin, engine::Vector2 direction, float length,
                                                bool inCurrentArea, engine::Vector3& result) {
    engine::QueryFilter2D filter = engine::QueryFilter2D::Layers(FurnitureAreaMask());
    std::vector<engine::ColliderHit2D> hits = engine::Physics2D::RaycastAll(XY(origin), direction, length, filter);
    if (static_cast<int>(hits.size()) > Physics2DContext::RaycastHitCapacity)
        hits.resize(Physics2DContext::RaycastHitCapacity);
    MyRaycastHitComparer.Point = XY(origin);
    // Sorted by distance from the origin, since the loop below takes the first fitting hit. The
    // stable sort keeps hits at equal distance in the order the query gave them.
    std::stable_sort(hits.begin(), hits.end(), [](const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) {
        return MyRaycastHitComparer.Compare(a.point, b.point) < 0;
    });
    for (const engine::ColliderHit2D& hit : hits) {
        engine::Ref<FurnitureArea> area =
            hit.collider ? hit.collider->GetComponent<FurnitureArea>() : engine::Ref<FurnitureArea>();
        if (!IsDesiredArea(area.Get(), inCurrentArea)) continue;
        _targetArea = area;
        result = {hit.point.x, hit.point.y, 0.0f};
        return true;
    }
    result = engine::Vector3::Zero();
    return false;
}

bool FurnitureColliderDynamic::FindNewPointInArea(engine::Vector3 point, engine::Vector3& result) {
    const float length = RaycastLength();
    // Placement is tested as a set of flags; either wall bit is enough. Such pieces search upwards
    // only, while the others try below first and above if nothing is found there.
    const bool onWall =
        (_placement & (FurniturePlacement::Wall | FurniturePlacement::WallDecoration)) != FurniturePlacement::None;
    if (!onWall && FindPossibleArea(point, Down, length, false, result)) return true;
    // The search is not tied to the remembered area, so this is where a piece can pass from one
    // area to another.
    return FindPossibleArea(point, Up, length, false, result);
}

engine::Bounds FurnitureColliderDynamic::StartSearch() {
    // Clears the working values of the last solve but leaves _targetArea, which FindPointInArea
    // uses as its preference.
    _topLeftPoint = engine::Vector3::Zero();
    _topRightPoint = engine::Vector3::Zero();
    _builtBounds = {};
    _otherOverlappingBounds = {};
    return ColliderBounds();
}

// Settles the upper-left corner, then the upper-right, then fits the whole box and last resolves
// overlaps. Each stage builds on the box of the one before, so the order matters. It ends with
// _step at Final or NotPlaceable on every path.
void FurnitureColliderDynamic::FindPlaceableArea() {
    const engine::Bounds own = StartSearch();
    const engine::Vector3 size = own.Size();

    _step = Steps::FindTopLeftPoint;
    // For a centre of (0, 1) and extents of (1, 0.5) the corner is (-1, 1.5).
    _topLeftPoint = {own.center.x - own.extents.x, own.center.y + own.extents.y, 0.0f};
    if (!FindPointInArea(_topLeftPoint)) {
        engine::Vector3 hit;
        if (!FindNewPointInArea(_topLeftPoint, hit)) {
            _step = Steps::NotPlaceable;
            Physics2DContext::ResetCollider2DArray(INT_MAX);
            return;
        }
        _topLeftPoint = hit;
    }

    _step = Steps::BuildCollider;
    _builtBounds = BoxFromTopLeft(_topLeftPoint, size);
    _step = Steps::FindTopRightPoint;
    // Max is the upper-right corner of the box just built, so it already follows a moved
    // upper-left corner.
    _topRightPoint = _builtBounds.Max();
    if (!FindPointInArea(_topRightPoint)) {
        _step = Steps::AdjustTopLeftPoint;
        engine::Vector3 hit;
        if (!FindNewPointInArea(_topRightPoint, hit)) {
            _step = Steps::NotPlaceable;
            Physics2DContext::ResetCollider2DArray(INT_MAX);
            return;
        }
        _topRightPoint = hit;
        // The left corner takes the height of the right hit, which keeps the box level: a hit at
        // (1, 0.6) with width 2 puts it at (-1, 0.6).
        _topLeftPoint = hit - engine::Vector3{size.x, 0.0f, 0.0f};
    }

    _step = Steps::AdjustCollider;
    _builtBounds = BoxFromTopLeft(_topLeftPoint, size);
    engine::Bounds adjusted;
    if (!TryAdjustBounds(_builtBounds, adjusted)) {
        _step = Steps::NotPlaceable;
        Physics2DContext::ResetCollider2DArray(INT_MAX);
        return;
    }
    _builtBounds = adjusted;
    // Kinds that need no clearance are done once they fit the area.
    if (!HouseDesignerConstants::ShouldCheckOverlapping(_placement)) {
        _step = Steps::Final;
    } else {
        _step = Steps::FurnitureOverlapping;
        CheckOverlapping();
        if (_step == Steps::FurnitureOverlappingResolving) ResolveOverlapping();
    }
    Physics2DContext::ResetCollider2DArray(INT_MAX);
}

// Tests the lower-left and upper-right corners against the target area and shifts the box to bring
// both inside, without changing its size. On failure, adjusted holds the bounds passed in.
bool FurnitureColliderDynamic::TryAdjustBounds(const engine::Bounds& bounds, engine::Bounds& adjusted) {
    adjusted = bounds;
    const float length = RaycastLength();
    engine::Vector3 hit;
    if (FindPointInArea(bounds.Min())) {
        if (FindPointInArea(bounds.Max())) return true;
        if (!FindPossibleArea(bounds.Max(), Down, length, true, hit)) return false;
        // The hit becomes the new upper-right corner. With a box from y = 0 to 2 and a hit at 1.5,
        // the box moves to -0.5 to 1.5, so the lower corner has to be tested again.
        engine::Bounds candidate{hit - bounds.extents, bounds.extents};
        if (!FindPointInArea(candidate.Min())) return false;
        adjusted = candidate;
        return true;
    }
    if (!FindPossibleArea(bounds.Min(), Up, length, true, hit)) return false;
    // The mirrored case: the hit becomes the lower-left corner. A box from y = -0.5 to 1.5 with a
    // hit at 0 moves to 0 to 2, and now the upper corner needs the test.
    engine::Bounds candidate{hit + bounds.extents, bounds.extents};
    if (!FindPointInArea(candidate.Max())) return false;
    adjusted = candidate;
    return true;
}

bool FurnitureColliderDynamic::IsOwnOrIgnored(const engine::Collider2D& collider, FurnitureColliderBase*& other) const {
    other = nullptr;
    if (&collider == Collider()) return true;
    // The placeholder stands at this piece's own earlier solution; if it counted, the piece would
    // be pushed away from its own spot.
    if (FurnitureColliderBase* placeholder = _furnitureColliderPlaceholder.Get())
        if (&collider == placeholder->Collider()) return true;
    engine::Ref<FurnitureColliderBase> base = collider.GetComponent<FurnitureColliderBase>();
    // Colliders without a furniture component, and kinds this piece need not keep clear of, are
    // ignored. Only a false return fills in other.
    if (!base) return true;
    if (!HouseDesignerConstants::ShouldCheckOverlapping(_placement, base->Placement())) return true;
    other = base.Get();
    return false;
}

void FurnitureColliderDynamic::CheckOverlapping() {
    const int count = FillColliders(engine::Physics2D::OverlapAreaAll(XY(_builtBounds.Min()), XY(_builtBounds.Max()),
                                                                      Physics2DContext::FurnitureFilter()));
    auto& buffer = Physics2DContext::Collider2DArray();
    // Final stands unless the loop finds a piece that blocks.
    _step = Steps::Final;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (!buffer[i]) continue;
        FurnitureColliderBase* other = nullptr;
        if (IsOwnOrIgnored(*buffer[i], other)) continue;
        const engine::Bounds otherBounds = FromRect(buffer[i]->Bounds());
        if (!any)
            _otherOverlappingBounds = otherBounds;
        else
            _otherOverlappingBounds.Encapsulate(otherBounds);
        any = true;
    }
    Physics2DContext::ResetCollider2DArray(count);
    if (any) _step = Steps::FurnitureOverlappingResolving;
}

bool FurnitureColliderDynamic::IsOverlappingAny(const engine::Bounds& box) {
    const int count = FillColliders(
        engine::Physics2D::OverlapAreaAll(XY(box.Min()), XY(box.Max()), Physics2DContext::FurnitureFilter()));
    auto& buffer = Physics2DContext::Collider2DArray();
    bool overlapping = false;
    // One blocking piece settles the answer, so the loop stops there.
    for (int i = 0; i < count && !overlapping; ++i) {
        if (!buffer[i]) continue;
        FurnitureColliderBase* other = nullptr;
        overlapping = !IsOwnOrIgnored(*buffer[i], other);
    }
    Physics2DContext::ResetCollider2DArray(count);
    return overlapping;
}

// Puts the built box beside the merged obstacle with the small gap between them; the other axis
// stays as it was. For an obstacle from x = 0 to 4, width 2 and a gap of 0.1, Left gives -2.1 to
// -0.1 and Right gives 4.1 to 6.1.
engine::Bounds FurnitureColliderDynamic::BuildBoundsAgainst(TestSide side) const {
    const engine::Bounds& b = _builtBounds;
    const engine::Bounds& o = _otherOverlappingBounds;
    const engine::Vector3 s = b.Size();
    const float g = HouseDesignerDatabase::Instance().SmallGap();
    switch (side) {
    case TestSide::Left: return FromMinMax({o.Min().x - g - s.x, b.Min().y, -s.z}, {o.Min().x - g, b.Max().y, 0.0f});
    case TestSide::Right: return FromMinMax({o.Max().x + g, b.Min().y, 0.0f}, {o.Max().x + g + s.x, b.Max().y, s.z});
    case TestSide::Top: return FromMinMax({b.Min().x, o.Max().y + g, 0.0f}, {b.Max().x, o.Max().y + g + s.y, s.z});
    case TestSide::Bottom: return FromMinMax({b.Min().x, o.Min().y - g - s.y, -s.z}, {b.Max().x, o.Min().y - g, 0.0f});
    }
    return b;
}

// Tries the sides of the obstacle, nearest first, and keeps the first box that is free and fits
// the area. _builtBounds changes only on success, so each candidate starts from the same box.
void FurnitureColliderDynamic::ResolveOverlapping() {
    const engine::Bounds& b = _builtBounds;
    const engine::Bounds& o = _otherOverlappingBounds;
    // Distances from the box centre to the obstacle's edges. With the centre at (1, 0.5) and an
    // obstacle starting at (0, 0) and ending at x = 4, they are Left 1, Right 3 and Bottom 0.5, so
    // the order is Bottom, Left, Right, Top. A centre beyond an edge gives a negative distance,
    // which sorts ahead of positive ones.
    std::array<std::pair<TestSide, float>, 4> sides = {{{TestSide::Left, b.center.x - o.Min().x},
                                                        {TestSide::Right, o.Max().x - b.center.x},
                                                        {TestSide::Bottom, b.center.y - o.Min().y},
                                                        {TestSide::Top, 0.0f}}};
    // Three compare-and-swap steps over the first three; the top is always tried last.
    auto order = [&](int i, int j) {
        if (sides[i].second > sides[j].second) std::swap(sides[i], sides[j]);
    };
    order(0, 1);
    order(0, 2);
    order(1, 2);
    for (const auto& [side, distance] : sides) {
        const engine::Bounds candidate = BuildBoundsAgainst(side);
        if (IsOverlappingAny(candidate)) continue;
        engine::Bounds adjusted;
        // Fitting the candidate to the area can move it up or down into another piece, so the
        // overlap is tested a second time.
        if (!TryAdjustBounds(candidate, adjusted) || IsOverlappingAny(adjusted)) continue;
        _builtBounds = adjusted;
        _step = Steps::Final;
        return;
    }
    _step = Steps::NotPlaceable;
}

// Ceiling pieces need a single ray upwards: no corners are fitted, no overlaps are checked, and
// any accepting area may be taken.
void FurnitureColliderDynamic::FindPlaceableAreaOnCeiling() {
    const engine::Bounds own = StartSearch();
    const engine::Vector3 size = own.Size();
    engine::Vector3 origin{own.center.x, own.center.y - own.extents.y, 0.0f};
    // During a drag the ray starts at the height of the last drag position, otherwise at the
    // bottom of the box.
    if (QVCommon::QVDrag* drag = _drag.Get()) origin.y = drag->LastDraggingWorldPosition().y;
    engine::Vector3 hit;
    if (FindPossibleArea(origin, Up, FLT_MAX, false, hit)) {
        // The piece hangs from the hit, centred on it. The box has no width, but its centre still
        // yields the offset: a hit at (2, 5) with height 1 gives the centre (2, 4.5).
        _builtBounds = FromMinMax({hit.x, hit.y - size.y, 0.0f}, {hit.x, hit.y, 0.0f});
        _step = Steps::Final;
    } else {
        _step = Steps::NotPlaceable;
    }
    Physics2DContext::ResetCollider2DArray(INT_MAX);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureColliderDynamic)
