/*
 * Turns a pointer click into Press, which ignores inactive or non-interactable buttons and
 * otherwise raises the code event before the content calls.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::_onClick).Method("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Punch();
    OnClick.Raise();
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace engine

ENGINE_REGISTER(engine::Button)
