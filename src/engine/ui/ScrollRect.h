#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };
constexpr auto Describe(ScrollMovement) {
    using E = EnumName<ScrollMovement>;
    return std::array{E{ScrollMovement::Unrestricted, "Unrestricted"}, E{ScrollMovement::Elastic, "Elastic"},
                      E{ScrollMovement::Clamped, "Clamped"}};
}

/// Scrolls a content rectangle inside a viewport by dragging; it keeps gliding with inertia after the finger lifts
/// and springs back when pulled past an edge. Children that handle drags themselves may pass them on here.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    // The visible window; its own rectangle when unset.
    RectTransform& Viewport() const;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2::Zero(); }
    bool Dragging() const { return _dragging; }
    // Lets go of the finger that drags the content, as if it had lifted.
    void EndDrag();

    // 0 to 1 on each axis: left to right, bottom to top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    Event<Vector2> OnValueChanged;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    // Content and view boxes in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content, moved by `delta`, would have to move back to sit inside the view.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    // The velocity left after one second of gliding.
    float _decelerationRate = 0.135f;

    bool _dragging = false;
    int _dragPointer = 0;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

} // namespace engine
