#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace JX::Shell {

/// A plain pointer-event button: each pointer call raises the event of the same name. Subclasses add behaviour by
/// overriding the calls, or silence it by overriding `RaisesEvents`.
class UIButton : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static void Describe(engine::Type<UIButton>& type);

    engine::Event<engine::PointerEventData&> OnPointerDownTrigger;
    engine::Event<engine::PointerEventData&> OnPointerUpTrigger;
    engine::Event<engine::PointerEventData&> OnPointerExitTrigger;
    engine::Event<engine::PointerEventData&> OnPointerClickTrigger;
    engine::Event<engine::PointerEventData&> OnBeginDragTrigger;
    engine::Event<engine::PointerEventData&> OnDragTrigger;
    engine::Event<engine::PointerEventData&> OnEndDragTrigger;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    // When false the pointer calls raise nothing.
    virtual bool RaisesEvents() const { return true; }

private:
    void Raise(engine::Event<engine::PointerEventData&>& event, engine::PointerEventData& data) const;
};

} // namespace JX::Shell
