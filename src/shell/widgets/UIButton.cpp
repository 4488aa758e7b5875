#include "shell/widgets/UIButton.h"

namespace JX::Shell {

void UIButton::Describe(engine::Type<UIButton>&) {}

void UIButton::OnPointerDown(engine::PointerEventData& data) {
    OnPointerDownTrigger.Raise(data);
}

void UIButton::OnPointerUp(engine::PointerEventData& data) {
    OnPointerUpTrigger.Raise(data);
}

void UIButton::OnPointerExit(engine::PointerEventData& data) {
    OnPointerExitTrigger.Raise(data);
}

void UIButton::OnPointerClick(engine::PointerEventData& data) {
    OnPointerClickTrigger.Raise(data);
}

void UIButton::OnBeginDrag(engine::PointerEventData& data) {
    OnBeginDragTrigger.Raise(data);
}

void UIButton::OnDrag(engine::PointerEventData& data) {
    OnDragTrigger.Raise(data);
}

void UIButton::OnEndDrag(engine::PointerEventData& data) {
    OnEndDragTrigger.Raise(data);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIButton)
