/*
 * Declares the controller that stands between the plant's state, the water button and the can.
 * Others drive it through UpdateUI, DoShow and DoHide and read its drag state, while the pointer
 * handlers stay private because Init connects them to the button.
 */
#pragma once

#include "engine/core/Value.h"
#include "farm/ui/FarmUIModuleBase.h"

namespace engine {
class Button;
class Image;
struct PointerEventData;
} // namespace engine

namespace JX::Shell {
class HintAnimationController;
}

namespace JX::FromBrel::VisualScripting {
class CustomEventHandler;
}

namespace MyGame::Farm {

class UIWaterButtonIcon;
class UIWaterStickerHandler;

/// The watering button of a plant that waits for water or grows: dragging out of it lifts the watering can.
class UIGrowingOperationController : public FarmUIModuleBase {
public:
    static void Describe(engine::Type<UIGrowingOperationController>& type);

    // Stands for no pointer in _touchID; HandleOnDrag filters by pointer only when another value
    // is held.
    static constexpr int NoTouch = -100;

    void Init() override;
    void UpdateUI(PlantState toState) override;
    void DoShow();
    void DoHide();

    bool IsOn() const { return _isOn; }
    bool IsDraggingWaterCan() const { return _isDraggingWaterCan; }
    int TouchID() const { return _touchID; }

private:
    void OnEnable() override;
    void OnDisable() override;
    // Raised with its sender.
    void OnStopFocusOnPlant(engine::Value sender);
    void HandleOnPointerDown(engine::PointerEventData& pointer);
    void HandleOnPointerUp(engine::PointerEventData& pointer);
    void HandleOnBeginDrag(engine::PointerEventData& pointer);
    void HandleOnDrag(engine::PointerEventData& pointer);
    void HandleOnEndDrag(engine::PointerEventData& pointer);
    void SetBackgroundCatching(bool on);
    void SetButtonIconVisible(bool on);

    engine::Ref<UIWaterStickerHandler> _waterSticker;
    engine::Ref<UIWaterButtonIcon> _waterButton;
    engine::Ref<engine::Image> _waterButtonIcon;
    engine::Ref<engine::Button> _trashButton;
    engine::Ref<engine::Image> _bg;
    // The event handler joined in OnEnable, kept so that OnDisable leaves that same one; empty
    // while disabled.
    engine::Ref<JX::FromBrel::VisualScripting::CustomEventHandler> _focusEvents;
    engine::Ref<JX::Shell::HintAnimationController> _hintAnimation;
    int _touchID = NoTouch;
    // A drag implies shown controls: HandleOnBeginDrag sets the drag flag only when _isOn is true,
    // and DoHide clears both together.
    bool _isOn = false;
    bool _isDraggingWaterCan = false;
};

} // namespace MyGame::Farm
