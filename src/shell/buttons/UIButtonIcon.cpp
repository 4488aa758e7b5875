/*
 * Gives a bar button its two sprites and shows or hides it by scaling its transform between zero
 * and one.
 */
#include "shell/buttons/UIButtonIcon.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"

namespace JX::Shell {

void UIButtonIcon::ButtonSetting::Describe(engine::Type<ButtonSetting>& type) {
    type.Field("SelectedIcon", &ButtonSetting::SelectedIcon).Field("UnselectedIcon", &ButtonSetting::UnselectedIcon);
}

void UIButtonIcon::Describe(engine::Type<UIButtonIcon>& type) {
    type.Base<UIButton>()
        .Field("_selectedImage", &UIButtonIcon::_selectedImage)
        .Field("_unselectedImage", &UIButtonIcon::_unselectedImage)
        .Field("_setting", &UIButtonIcon::_setting)
        .Field("_buttonTriggerType", &UIButtonIcon::_buttonTriggerType)
        .Field("Interactable", &UIButtonIcon::Interactable);
}

// The destructor is pure virtual, which keeps the class abstract, but derived destructors still
// call it and so it needs this body.
UIButtonIcon::~UIButtonIcon() = default;

void UIButtonIcon::OnMade() {
    // The cast yields null when the entity has a plain transform, so users of RectTransform() must
    // allow for null.
    _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void UIButtonIcon::Configure(const ButtonSetting& setting) {
    // Either image may be unset; its path is then ignored.
    if (_selectedImage) _selectedImage->SetSprite(setting.SelectedIcon);
    if (_unselectedImage) _unselectedImage->SetSprite(setting.UnselectedIcon);
}

void UIButtonIcon::Show(bool show, bool immediate) {
    // The old tween goes first, even for an immediate change, or it would keep writing the scale
    // over the new value.
    _tween.Kill(false);
    engine::Vector3 scale = show ? engine::Vector3::One() : engine::Vector3::Zero();
    if (immediate) {
        GetTransform().SetLocalScale(scale);
        return;
    }
    _tween = engine::Tween::Scale(GetTransform(), scale, 0.2f);
    // OutBack overshoots full size slightly before settling, and InBack swells a little before
    // shrinking to zero.
    _tween.SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack).SetTarget(*this);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIButtonIcon::ButtonSetting)
ENGINE_REGISTER(JX::Shell::UIButtonIcon)
