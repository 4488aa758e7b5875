#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/buttons/ButtonTriggerType.h"
#include "shell/widgets/UIButton.h"

namespace JX::Shell {

/// A button of a bar built at run time: a selected and an unselected image, its pointer and drag events, and a
/// pop in and out. The seed and furniture-category buttons extend it.
class UIButtonIcon : public UIButton {
public:
    static void Describe(engine::Type<UIButtonIcon>& type);

    /// The pictures a bar gives one of its buttons (sprite resource paths).
    struct ButtonSetting {
        static void Describe(engine::Type<ButtonSetting>& type);
        std::string SelectedIcon;
        std::string UnselectedIcon;
    };
    struct ButtonVisual {};

    ~UIButtonIcon() override = 0;

    virtual void Configure(const ButtonSetting& setting);

    // Pops the button in or out over 0.2 s, or snaps its scale with `immediate`; a running pop is dropped.
    void Show(bool show, bool immediate);

    ButtonTriggerType ButtonFirstTrigger() const { return _buttonTriggerType; }
    engine::RectTransform* RectTransform() const { return _rectTransform; }

    // When false the button raises none of its events.
    bool Interactable = true;

protected:
    void OnMade() override;
    bool RaisesEvents() const override { return Interactable; }

    engine::Ref<engine::Image> _selectedImage;
    engine::Ref<engine::Image> _unselectedImage;
    ButtonSetting _setting;

private:
    engine::RectTransform* _rectTransform = nullptr;
    engine::TweenHandle _tween;
    ButtonTriggerType _buttonTriggerType = ButtonTriggerType::OnPointerDown;
};

} // namespace JX::Shell
