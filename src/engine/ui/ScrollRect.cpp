/*
 * Moves a content rectangle inside a viewport by rewriting the content's anchored position. Drag
 * events compute that position from where the pointer and content were when the drag began, while
 * OnLateUpdate handles spring-back, gliding, velocity measurement and change events. Both rely on
 * Offset, which compares ContentBounds with ViewBounds in the viewport's space and returns the
 * correction that closes a gap at an edge. The drag flag divides the work: while it is set the
 * late update only samples velocity, and once it clears that velocity drives the glide.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Base<Component>()
        .Field("content", &ScrollRect::_content)
        .Field("viewport", &ScrollRect::_viewport)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("movement", &ScrollRect::_movement)
        .Field("elasticity", &ScrollRect::_elasticity)
        .Field("inertia", &ScrollRect::_inertia)
        .Field("decelerationRate", &ScrollRect::_decelerationRate);
}

namespace {
// How far an over-pull shows: it grows ever slower towards the size of the view.
float RubberDelta(float overStretching, float viewSize) {
    // A view without extent would divide by zero below. With a view of 100 and an over-pull of 50,
    // the fraction is 1 - 1 / 1.275, so about 21.6 units show; however far the pull goes, the
    // result stays below the view's size.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}
} // namespace

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    return Ref<Transform>(&GetTransform()).Cast<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    return Viewport().GetRect();
}

Rect ScrollRect::ContentBounds() const {
    // Transforms the corners into the viewport's space and takes the box around them, so a scaled
    // or rotated content is measured by its axis-aligned extent. Without content there is nothing
    // to measure, and the caller gets a default rectangle.
    RectTransform* content = _content.Get();
    if (!content) return {};
    RectTransform& viewport = Viewport();
    Matrix4x4 toView = viewport.WorldToLocal() * content->LocalToWorld();
    // Starting from inverted infinities lets the first corner set both limits.
    Vector2 min(Mathf::Infinity, Mathf::Infinity), max(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& corner : content->LocalCorners()) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    Rect bounds = Rect::MinMax(min, max);
    // Content smaller than the view behaves as if it were as big, around its pivot.
    Rect view = ViewBounds();
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 100, a content of 60 and a pivot of 1, the excess of 40 goes wholly below
        // the minimum and the upper edge stays put; a pivot of 0.5 adds 20 on either side. After
        // this the box is at least as big as the view on both axes, which Offset builds on.
        float excess = view.Size()[axis] - bounds.Size()[axis];
        if (excess <= 0.0f) continue;
        float lo = bounds.Min()[axis] - excess * pivot[axis];
        if (axis == 0) {
            bounds.x = lo;
            bounds.width = view.width;
        } else {
            bounds.y = lo;
            bounds.height = view.height;
        }
    }
    return bounds;
}

// The result is zero on an axis that does not scroll, and on both when movement is unrestricted.
// For a view from 0 to 100 and a moved content from -120 to 80, the right edge falls 20 short, so
// the x offset is +20.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (_movement == ScrollMovement::Unrestricted) return offset;
    Rect content = ContentBounds(), view = ViewBounds();
    Vector2 min = content.Min() + delta, max = content.Max() + delta;
    if (_horizontal) {
        if (min.x > view.x)
            offset.x = view.x - min.x;
        else if (max.x < view.x + view.width)
            offset.x = view.x + view.width - max.x;
    }
    if (_vertical) {
        if (max.y < view.y + view.height)
            offset.y = view.y + view.height - max.y;
        else if (min.y > view.y)
            offset.y = view.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its present coordinate, so callers may compute both axes without
    // checking the flags.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !_content) return;
    // Pointer positions are taken in the viewport's space, which does not move with the content;
    // measuring against the content itself would feed each move back into the next reading.
    std::optional<Vector2> local = data.LocalPosition(Viewport());
    if (!local) return;
    _dragging = true;
    _dragPointer = data.pointerId;
    _pointerStart = *local;
    _contentStart = _content->AnchoredPosition();
    // The pointer now holds the content, so what is left of an earlier glide must not resume on
    // release.
    _velocity = Vector2::Zero();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    // Only the pointer that began the latest drag may move the content; a second finger's events
    // are ignored here and in OnEndDrag.
    if (!_dragging || data.pointerId != _dragPointer || !IsActiveAndEnabled() || !_content) return;
    std::optional<Vector2> local = data.LocalPosition(Viewport());
    if (!local) return;
    // Computed from the start of the drag rather than added step by step, so the content returns
    // to its place when the pointer does, even after an over-pull.
    Vector2 position = _contentStart + (*local - _pointerStart);
    Vector2 offset = Offset(position - _content->AnchoredPosition());
    // This puts the content exactly on the edge, which is the final answer for clamped movement.
    // Elastic movement then gives back a damped part of the over-pull: an offset of 50 in a view
    // of 100 leaves the content about 21.6 past the edge.
    position += offset;
    if (_movement == ScrollMovement::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.pointerId == _dragPointer) _dragging = false;
}

void ScrollRect::EndDrag() {
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2::Zero();
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = Offset(Vector2::Zero());
    // Skipped while a drag owns the position, when there is nothing to correct or glide, and when
    // no time has passed.
    if (!_dragging && (offset != Vector2::Zero() || _velocity != Vector2::Zero()) && dt > 0.0f) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movement == ScrollMovement::Elastic && offset[axis] != 0.0f) {
                // SmoothDamp updates the speed it is handed, so a copy goes in and is written
                // back. The spring thereby starts with the glide's velocity, and speeds below one
                // unit per second are cut to zero so that the motion comes to an end.
                float speed = _velocity[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the decay independent of frame rate:
                // at 0.135, a velocity of 1000 falls to about 367 after half a second, whether in
                // one step or thirty.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        // The glide may have carried the content past an edge in this very step, so the new
        // position is corrected before it is applied.
        if (_movement == ScrollMovement::Clamped) position += Offset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    // Must run before the previous position is overwritten below. Blending by ten times the frame
    // time, about a sixth at 60 frames per second, smooths jitter and lets the velocity fade when
    // the finger rests before lifting.
    if (_dragging && _inertia && dt > 0.0f && _hasPrevious) {
        Vector2 velocity = (content->AnchoredPosition() - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, velocity, dt * 10.0f);
    }
    Vector2 now = content->AnchoredPosition();
    if (!_hasPrevious || now != _previousPosition) {
        // The first pass only records a starting position and raises no event, since there is
        // nothing to compare it with.
        bool moved = _hasPrevious;
        _previousPosition = now;
        _hasPrevious = true;
        if (moved) OnValueChanged.Raise(NormalizedPosition());
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect content = ContentBounds(), view = ViewBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // The range is how far the content can travel. With a content of 300 in a view of 100 and
        // the content's minimum 50 below the view's, this gives 50 / 200 = 0.25. An axis with no
        // room to travel reports 0.
        float range = content.Size()[axis] - view.Size()[axis];
        result[axis] = range > 0.0f ? (view.Min()[axis] - content.Min()[axis]) / range : 0.0f;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Rect bounds = ContentBounds(), view = ViewBounds();
    Vector2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.Size()[axis] - view.Size()[axis];
        if (range <= 0.0f) continue;
        // The inverse of NormalizedPosition: find where the content's minimum should lie, then
        // shift the anchored position by the difference. An axis without range is left alone. The
        // value is not clamped here, so one outside 0 to 1 places the content past an edge.
        float wantedMin = view.Min()[axis] - position[axis] * range;
        anchored[axis] += wantedMin - bounds.Min()[axis];
    }
    content->SetAnchoredPosition(anchored);
    _velocity = Vector2::Zero();
}

} // namespace engine

ENGINE_REGISTER(engine::ScrollRect)
