/*
 * Passes each pointer call on to its event through one helper. The helper asks the virtual
 * RaisesEvents on every call, so a subclass can mute the button for a while and its listeners stay
 * subscribed. A subclass that overrides a pointer call must call the base version if listeners are
 * still to hear of it.
 */
#include "shell/widgets/UIButton.h"

namespace JX::Shell {

void UIButton::Describe(engine::Type<UIButton>&) {}

void UIButton::Raise(engine::Event<engine::PointerEventData&>& event, engine::PointerEventData& data) const {
    if (RaisesEvents()) event.Raise(data);
}

void UIButton::OnPointerDown(engine::PointerEventData& data) {
    Raise(OnPointerDownTrigger, data);
}

void UIButton::OnPointerUp(engine::PointerEventData& data) {
    Raise(OnPointerUpTrigger, data);
}

void UIButton::OnPointerExit(engine::PointerEventData& data) {
    Raise(OnPointerExitTrigger, data);
}

void UIButton::OnPointerClick(engine::PointerEventData& data) {
    Raise(OnPointerClickTrigger, data);
}

void UIButton::OnBeginDrag(engine::PointerEventData& data) {
    Raise(OnBeginDragTrigger, data);
}

void UIButton::OnDrag(engine::PointerEventData& data) {
    Raise(OnDragTrigger, data);
}

void UIButton::OnEndDrag(engine::PointerEventData& data) {
    Raise(OnEndDragTrigger, data);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIButton)
