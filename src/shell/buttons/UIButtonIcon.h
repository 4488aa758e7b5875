#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "shell/buttons/ButtonTriggerType.h"

namespace JX::Shell {

/// A button of a bar built at run time: a selected and an unselected image, its pointer and drag events, and a
/// pop in and out. The seed and furniture-category buttons extend it.
class UIButtonIcon : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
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

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    virtual void Configure(const ButtonSetting& setting);

    // Pops the button in or out over 0.2 s, or snaps its scale with `immediate`; a running pop is dropped.
    void Show(bool show, bool immediate);

    ButtonTriggerType ButtonFirstTrigger() const { return _buttonTriggerType; }
    engine::RectTransform* RectTransform() const { return _rectTransform; }

    // When false the button raises none of its events.
    bool Interactable = true;

    engine::Event<engine::PointerEventData&> OnPointerDownTrigger;
    engine::Event<engine::PointerEventData&> OnPointerUpTrigger;
    engine::Event<engine::PointerEventData&> OnPointerExitTrigger;
    engine::Event<engine::PointerEventData&> OnPointerClickTrigger;
    engine::Event<engine::PointerEventData&> OnBeginDragTrigger;
    engine::Event<engine::PointerEventData&> OnDragTrigger;
    engine::Event<engine::PointerEventData&> OnEndDragTrigger;

protected:
    void OnMade() override;

    engine::Ref<engine::Image> _selectedImage;
    engine::Ref<engine::Image> _unselectedImage;
    ButtonSetting _setting;

private:
    void Raise(engine::Event<engine::PointerEventData&>& event, engine::PointerEventData& data) const;

    engine::RectTransform* _rectTransform = nullptr;
    engine::TweenHandle _tween;
    ButtonTriggerType _buttonTriggerType = ButtonTriggerType::OnPointerDown;
};

} // namespace JX::Shell
