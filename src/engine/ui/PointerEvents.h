#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class Entity;
class RectTransform;

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

/// One pointer as the UI sees it. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    // The finger id; the mouse is -1.
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // Where the pointer meets the plane of the canvas it is over.
    Vector3 worldPosition;
    // The element the pointer is over, the one that took the press, the one being dragged.
    Ref<Entity> hovered;
    Ref<Entity> pressed;
    Ref<Entity> dragged;
    bool dragging = false;
    bool eligibleForClick = false;

    // The pointer in a rectangle's local plane, through the canvas that rectangle lies on; empty when the
    // rectangle lies on no canvas or is squashed flat.
    std::optional<Vector2> LocalPosition(const RectTransform& rect) const;
};

/// Base of the pointer handler interfaces. A handler may decline an event type, letting it go on to its ancestors.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool WantsPointerEvent(PointerEventType /*type*/) const { return true; }
};

class IPointerEnterHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IPointerHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// The element that has the keyboard: it gets typed text and editing keys until another element is pressed.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnFocus() {}
    virtual void OnBlur() {}
    virtual void OnTextInput(std::string_view /*utf8*/) {}
    // Editing keys that went down: backspace, delete, arrows, home, end, return, escape.
    virtual void OnKey(Key /*key*/) {}
};

} // namespace engine
