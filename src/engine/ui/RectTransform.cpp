/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
 * and keeps them current. Apply does the whole calculation; the setters store a value and call it,
 * and it passes a changed rectangle down to the child rectangles. Refresh works the other way,
 * bringing ancestors up to date first, because Apply reads the parent's stored rectangle. When
 * something else moves the transform, OnMoved works backwards and adjusts the anchored position
 * instead.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Entity.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>()
        .Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // An equal value is skipped only once a layout exists; before that, even the default value has
    // to trigger the first Apply.
    if (_anchorMin == anchor && _applied) return;
    _anchorMin = anchor;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (_anchorMax == anchor && _applied) return;
    _anchorMax = anchor;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (_anchorMin == min && _anchorMax == max && _applied) return;
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (_pivot == pivot && _applied) return;
    _pivot = pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (_anchoredPosition == position && _applied) return;
    _anchoredPosition = position;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (_sizeDelta == size && _applied) return;
    _sizeDelta = size;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // The span below depends on the parent's stored rectangle, so that must be current first.
    Refresh();
    Rect parent = ParentRect();
    int i = axis == Axis::Horizontal ? 0 : 1;
    // Under a parent 800 wide with anchors at 0.25 and 0.75 the span is 400, so a size of 500
    // stores a delta of 100.
    float span = parent.Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    // A size fitter sets the same size at every pass: only a change is news to the layout.
    if (_sizeDelta[i] == size - span && _applied) return;
    _sizeDelta[i] = size - span;
    Apply();
}

void RectTransform::Stretch() {
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _anchoredPosition = Vector2::Zero();
    _sizeDelta = Vector2::Zero();
    Apply();
}

Rect RectTransform::GetRect() const {
    Refresh();
    return _rect;
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    const Matrix4x4& world = LocalToWorld();
    for (Vector3& corner : corners)
        corner = world.MultiplyPoint3x4(corner);
    return corners;
}

Rect RectTransform::WorldRect() const {
    std::array<Vector3, 4> corners = WorldCorners();
    // Rotation can make any corner the extreme one, so all four are compared; z is dropped.
    Vector2 min = corners[0], max = corners[0];
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, corner);
        max = Vector2::Max(max, corner);
    }
    return Rect::MinMax(min, max);
}

std::optional<Vector2> RectTransform::WorldToLocalPoint(Vector3 point) const {
    Refresh();
    Vector3 scale = LossyScale();
    // A squashed rectangle has no inside, and its inverse matrix would be meaningless.
    if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f) return std::nullopt;
    Vector3 local = WorldToLocal().MultiplyPoint3x4(point);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return Vector2(local.x, local.y);
}

bool RectTransform::ContainsWorldPoint(Vector3 point) const {
    std::optional<Vector2> local = WorldToLocalPoint(point);
    // Reading _rect directly is enough here, since WorldToLocalPoint has just refreshed it.
    return local && _rect.Contains(*local);
}

void RectTransform::Refresh() const {
    auto* self = const_cast<RectTransform*>(this);
    // The recursion ends at the first parent that is not a RectTransform.
    if (auto* parent = dynamic_cast<RectTransform*>(self->Parent())) parent->Refresh();
    // The remembered parent differs after a reparenting, which makes the old result stale even
    // though it was applied.
    if (!_applied || _parentSeen != self->Parent()) self->Apply();
}

void RectTransform::OnMade() {
    Refresh();
}

void RectTransform::OnEnable() {
    LayoutRebuilder::MarkDirty(GetEntity());
}

void RectTransform::OnDisable() {
    LayoutRebuilder::MarkDirty(GetEntity());
}

void RectTransform::OnParentChanged() {
    LayoutRebuilder::MarkDirty(GetEntity());
}

namespace {
// The initialiser exists for its side effect: it installs the listener during static
// initialisation, and the comma expression then yields true.
const bool hierarchyHeard = (
    HierarchyChanges::Listener =
        [](Entity& entity) {
            if (dynamic_cast<RectTransform*>(&entity.GetTransform())) LayoutRebuilder::MarkDirty(entity);
        },
    true);
} // namespace

void RectTransform::OnMoved() {
    // Apply's own SetLocalPosition must not be taken for an outside move, or it would start Apply
    // again.
    if (_applying) return;
    // Before the first layout the anchors win, and the current local position is not turned into
    // an anchored one.
    if (!_applied) return Apply();
    Vector3 local = LocalPosition();
    Vector2 local2(local.x, local.y);
    // Someone moved the transform itself (a tween, or a new parent keeping the world pose): the anchored
    // position follows.
    if (local2 != _appliedLocal)
        Apply(local2);
    else if (_parentSeen != Parent())
        Apply();
}

Rect RectTransform::ParentRect() const {
    auto* parent = dynamic_cast<RectTransform*>(const_cast<RectTransform*>(this)->Parent());
    return parent ? parent->_rect : Rect{};
}

// In a parent rectangle from (-400, -300) of size 800 by 600, anchors (0, 0) and (1, 0) with a
// centred pivot give the reference (0, -300). A size delta of (-20, 50) makes the size 780 by 50
// and the rectangle start at (-390, -25). An anchored position of (0, 30) then puts the local
// position at (0, -270).
void RectTransform::Apply(std::optional<Vector2> keepLocal) {
    // Setters come here only with a change; so do moves from outside and changes of the parent's rectangle.
    LayoutRebuilder::MarkDirty(GetEntity());
    _parentSeen = Parent();
    Rect parent = ParentRect();
    Vector2 min = parent.Min() + Vector2::Scale(parent.Size(), _anchorMin);
    Vector2 max = parent.Min() + Vector2::Scale(parent.Size(), _anchorMax);
    Vector2 reference = min + Vector2::Scale(max - min, _pivot);
    if (keepLocal) _anchoredPosition = *keepLocal - reference;
    Vector2 size = max - min + _sizeDelta;
    Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    bool rectChanged = !_applied || rect != _rect;
    _rect = rect;
    _applied = true;
    Vector2 position = reference + _anchoredPosition;
    // OnMoved compares against this value to tell an outside move from one made here.
    _appliedLocal = position;
    Vector3 local = LocalPosition();
    if (local.x != position.x || local.y != position.y) {
        _applying = true;
        SetLocalPosition({position.x, position.y, local.z});
        _applying = false;
    }
    // Children depend on this rectangle alone, not on its position, so a mere move ends here. The
    // first layout counts as a change even if the rectangle equals the default.
    if (!rectChanged) return;
    for (const auto& child : GetEntity().Children())
        if (auto* rectChild = dynamic_cast<RectTransform*>(&child->GetTransform())) rectChild->Apply();
}

} // namespace engine

ENGINE_REGISTER(engine::RectTransform)
