#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// Pointer events as events, for code that listens to an element without being a component on it. It takes only the
/// event types that have listeners, so the rest go on to its ancestors.
class PointerCallbacks : public Component,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    static void Describe(Type<PointerCallbacks>& type);

    Event<PointerEventData&> OnEnter;
    Event<PointerEventData&> OnExit;
    Event<PointerEventData&> OnDown;
    Event<PointerEventData&> OnUp;
    Event<PointerEventData&> OnClick;
    Event<PointerEventData&> OnBeginDragging;
    Event<PointerEventData&> OnDragging;
    Event<PointerEventData&> OnEndDragging;

    bool WantsPointerEvent(PointerEventType type) const override;
    void OnPointerEnter(PointerEventData& data) override { OnEnter.Raise(data); }
    void OnPointerExit(PointerEventData& data) override { OnExit.Raise(data); }
    void OnPointerDown(PointerEventData& data) override { OnDown.Raise(data); }
    void OnPointerUp(PointerEventData& data) override { OnUp.Raise(data); }
    void OnPointerClick(PointerEventData& data) override { OnClick.Raise(data); }
    void OnBeginDrag(PointerEventData& data) override { OnBeginDragging.Raise(data); }
    void OnDrag(PointerEventData& data) override { OnDragging.Raise(data); }
    void OnEndDrag(PointerEventData& data) override { OnEndDragging.Raise(data); }

private:
    const Event<PointerEventData&>& EventFor(PointerEventType type) const;
};

} // namespace engine
