#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace QVFramework::Common::UI {

namespace detail {
// Takes the toolkit's drag callbacks under other names, so that the listener's events can bear theirs.
class DragCallbacks : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& data) final { BeginDragReceived(data); }
    void OnDrag(engine::PointerEventData& data) final { DragReceived(data); }
    void OnEndDrag(engine::PointerEventData& data) final { EndDragReceived(data); }

protected:
    virtual void BeginDragReceived(engine::PointerEventData& data) = 0;
    virtual void DragReceived(engine::PointerEventData& data) = 0;
    virtual void EndDragReceived(engine::PointerEventData& data) = 0;
};
} // namespace detail

/// Turns its element's drag callbacks into events, for code that follows a drag without being on the element.
class UIDragEventListener : public detail::DragCallbacks {
public:
    static void Describe(engine::Type<UIDragEventListener>& type);

    engine::Event<engine::PointerEventData&> OnBeginDrag;
    engine::Event<engine::PointerEventData&> OnDrag;
    engine::Event<engine::PointerEventData&> OnEndDrag;

private:
    void BeginDragReceived(engine::PointerEventData& data) override { Raise(OnBeginDrag, data); }
    void DragReceived(engine::PointerEventData& data) override { Raise(OnDrag, data); }
    void EndDragReceived(engine::PointerEventData& data) override { Raise(OnEndDrag, data); }
    static void Raise(engine::Event<engine::PointerEventData&>& event, engine::PointerEventData& data) {
        if (!event.Empty()) event.Raise(data);
    }
};

} // namespace QVFramework::Common::UI
