#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace QVFramework::Common::UI {

namespace detail {
// Takes the toolkit's pointer callbacks under other names, so that the listener's events can bear theirs.
class PointerCallbacks : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IPointerExitHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) final { DownReceived(data); }
    void OnPointerUp(engine::PointerEventData& data) final { UpReceived(data); }
    void OnPointerClick(engine::PointerEventData& data) final { ClickReceived(data); }
    void OnPointerExit(engine::PointerEventData& data) final { ExitReceived(data); }

protected:
    virtual void DownReceived(engine::PointerEventData& data) = 0;
    virtual void UpReceived(engine::PointerEventData& data) = 0;
    virtual void ClickReceived(engine::PointerEventData& data) = 0;
    virtual void ExitReceived(engine::PointerEventData& data) = 0;
};
} // namespace detail

/// Turns its element's press, release, click and exit callbacks into events.
class UIPointerEventListener : public detail::PointerCallbacks {
public:
    static void Describe(engine::Type<UIPointerEventListener>& type);

    engine::Event<engine::PointerEventData&> OnPointerDown;
    engine::Event<engine::PointerEventData&> OnPointerUp;
    engine::Event<engine::PointerEventData&> OnPointerClick;
    engine::Event<engine::PointerEventData&> OnPointerExit;

private:
    void DownReceived(engine::PointerEventData& data) override { Raise(OnPointerDown, data); }
    void UpReceived(engine::PointerEventData& data) override { Raise(OnPointerUp, data); }
    void ClickReceived(engine::PointerEventData& data) override { Raise(OnPointerClick, data); }
    void ExitReceived(engine::PointerEventData& data) override { Raise(OnPointerExit, data); }
    static void Raise(engine::Event<engine::PointerEventData&>& event, engine::PointerEventData& data) {
        if (!event.Empty()) event.Raise(data);
    }
};

} // namespace QVFramework::Common::UI
