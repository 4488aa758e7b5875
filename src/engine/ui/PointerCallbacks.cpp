#include "engine/ui/PointerCallbacks.h"

namespace engine {

void PointerCallbacks::Describe(Type<PointerCallbacks>& type) {
    type.Base<Component>();
}

const Event<PointerEventData&>& PointerCallbacks::EventFor(PointerEventType type) const {
    switch (type) {
    case PointerEventType::Enter: return OnEnter;
    case PointerEventType::Exit: return OnExit;
    case PointerEventType::Down: return OnDown;
    case PointerEventType::Up: return OnUp;
    case PointerEventType::Click: return OnClick;
    case PointerEventType::BeginDrag: return OnBeginDragging;
    case PointerEventType::Drag: return OnDragging;
    case PointerEventType::EndDrag: return OnEndDragging;
    }
    return OnClick;
}

bool PointerCallbacks::WantsPointerEvent(PointerEventType type) const {
    // A drag is claimed as a whole: any of its three listened to takes all three.
    if (type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag)
        return !OnBeginDragging.Empty() || !OnDragging.Empty() || !OnEndDragging.Empty();
    // Up belongs to whoever took the press.
    if (type == PointerEventType::Up) return !OnUp.Empty() || !OnDown.Empty();
    return !EventFor(type).Empty();
}

} // namespace engine

ENGINE_REGISTER(engine::PointerCallbacks)
