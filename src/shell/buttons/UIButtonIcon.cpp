#include "shell/buttons/UIButtonIcon.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"

namespace JX::Shell {

void UIButtonIcon::ButtonSetting::Describe(engine::Type<ButtonSetting>& type) {
    type.Field("SelectedIcon", &ButtonSetting::SelectedIcon).Field("UnselectedIcon", &ButtonSetting::UnselectedIcon);
}

void UIButtonIcon::Describe(engine::Type<UIButtonIcon>& type) {
    type.Base<engine::Component>()
        .Field("_selectedImage", &UIButtonIcon::_selectedImage)
        .Field("_unselectedImage", &UIButtonIcon::_unselectedImage)
        .Field("_setting", &UIButtonIcon::_setting)
        .Field("_buttonTriggerType", &UIButtonIcon::_buttonTriggerType)
        .Field("Interactable", &UIButtonIcon::Interactable);
}

UIButtonIcon::~UIButtonIcon() = default;

void UIButtonIcon::OnMade() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void UIButtonIcon::Raise(engine::Event<engine::PointerEventData&>& event, engine::PointerEventData& data) const {
    if (Interactable && !event.Empty()) event.Raise(data);
}

void UIButtonIcon::OnPointerDown(engine::PointerEventData& data) {
    Raise(OnPointerDownTrigger, data);
}
void UIButtonIcon::OnPointerUp(engine::PointerEventData& data) {
    Raise(OnPointerUpTrigger, data);
}
void UIButtonIcon::OnPointerExit(engine::PointerEventData& data) {
    Raise(OnPointerExitTrigger, data);
}
void UIButtonIcon::OnPointerClick(engine::PointerEventData& data) {
    Raise(OnPointerClickTrigger, data);
}
void UIButtonIcon::OnBeginDrag(engine::PointerEventData& data) {
    Raise(OnBeginDragTrigger, data);
}
void UIButtonIcon::OnDrag(engine::PointerEventData& data) {
    Raise(OnDragTrigger, data);
}
void UIButtonIcon::OnEndDrag(engine::PointerEventData& data) {
    Raise(OnEndDragTrigger, data);
}

void UIButtonIcon::Configure(const ButtonSetting& setting) {
    if (_selectedImage) _selectedImage->SetSprite(setting.SelectedIcon);
    if (_unselectedImage) _unselectedImage->SetSprite(setting.UnselectedIcon);
}

void UIButtonIcon::Show(bool show, bool immediate) {
    _tween.Kill(false);
    engine::Vector3 scale = show ? engine::Vector3::One() : engine::Vector3::Zero();
    if (immediate) {
        GetTransform().SetLocalScale(scale);
        return;
    }
    _tween = engine::Tween::Scale(GetTransform(), scale, 0.2f);
    _tween.SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack).SetTarget(*this);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIButtonIcon::ButtonSetting)
ENGINE_REGISTER(JX::Shell::UIButtonIcon)
