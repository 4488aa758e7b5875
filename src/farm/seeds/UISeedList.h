#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Value.h"
#include "farm/ui/FarmUIModuleBase.h"

namespace engine {
class Image;
struct PointerEventData;
} // namespace engine

namespace JX::Shell {
class UIButtonBarList;
}

namespace JX::FromBrel::VisualScripting {
class CustomEventHandler;
}

namespace MyGame::Farm {

class UISeedButton;
class UISeedStickerHandler;

/// The seed bag of an empty focused plot: one slot per seed the player owns, out of which a held or dragged seed
/// is lifted onto the plot, the bin or the zoomer.
class UISeedList : public FarmUIModuleBase {
public:
    static void Describe(engine::Type<UISeedList>& type);

    static constexpr int NoTouch = -100;
    static constexpr float PointerDownThreshold = 0.2f;
    static constexpr int SlotCount = 21;

    void Init() override;
    void UpdateUI(PlantState toState) override;
    void DoShow();
    void DoHide();
    void CreateButtons();

    // The bar's pointer events, with the name of the button they came from. Names are taken by value: a drop may
    // rebuild the bar, and with it the button whose event is running.
    void HandleOnPointerDown(std::string seedGuid, engine::PointerEventData& pointer);
    void HandleOnBeginButtonDrag(std::string seedGuid, engine::PointerEventData& pointer);
    void HandlerOnButtonDragging(std::string seedGuid, engine::PointerEventData& pointer);
    void HandleOnPointerUp(std::string seedGuid, engine::PointerEventData& pointer);
    void TrySpawnUISeed(std::string seedGuid, engine::PointerEventData& pointer);

    bool IsOn() const { return _isOn; }
    bool IsDraggingSeed() const { return _isDraggingSeed; }
    int TouchID() const { return _touchID; }
    bool IsHoldPending() const { return _pointerDownRoutine.IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSeedInventoryChanged(std::string seedGuid);
    // Raised with its sender.
    void OnStopFocusOnPlant(engine::Value sender);
    void SetBackgroundCatching(bool on);
    UISeedButton* FindSeedButton(const std::string& seedGuid) const;
    void SetButtonIconVisible(const std::string& seedGuid, bool on);

    engine::Ref<JX::Shell::UIButtonBarList> _seedList;
    engine::Ref<UISeedStickerHandler> _seedSticker;
    engine::Ref<engine::Image> _bg;
    engine::Ref<JX::FromBrel::VisualScripting::CustomEventHandler> _focusEvents;
    int _touchID = NoTouch;
    bool _isOn = false;
    bool _isDraggingSeed = false;
    float _pointerDownDuration = 0.0f;
    engine::RoutineHandle _pointerDownRoutine;
};

} // namespace MyGame::Farm
