/*
 * Turns pointer events on the water button into a watering drag and keeps the button's own look in
 * step with it. A plant state reaches UpdateUI, which shows or hides the controls; a drag that
 * begins on the button then hides its icon, shows the can and feeds it the pointer until the drag
 * ends. The flags _isOn and _isDraggingWaterCan decide which events count, so Init has to connect
 * the button before anything can be dragged. DoHide is the common way out, for a plant state
 * without watering as well as for the end of the focus on the plant.
 */
#include "farm/watering/UIGrowingOperationController.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "farm/land/PlantState.h"
#include "farm/scene/FarmManager.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/seeds/DraggableSticker.h"
#include "farm/ui/UIWaterButtonIcon.h"
#include "farm/watering/UIWaterStickerHandler.h"
#include "framework/kernel/CustomEventCenter.h"
#include "framework/kernel/CustomEventHandler.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/focus/FocusOnObjectHelper.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/widgets/HintAnimationController.h"

namespace MyGame::Farm {

using JX::FromBrel::VisualScripting::CustomEventCenter;
using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;

namespace {
// Delays handed to the hint animation: 5 when the controls appear, 10 after a drag, so a player
// who has just used the can is left alone for longer.
constexpr float HintDelayOnShow = 5.0f;
constexpr float HintDelayAfterWatering = 10.0f;
} // namespace

void UIGrowingOperationController::Describe(engine::Type<UIGrowingOperationController>& type) {
    type.Base<FarmUIModuleBase>()
        .Field("_waterSticker", &UIGrowingOperationController::_waterSticker)
        .Field("_waterButton", &UIGrowingOperationController::_waterButton)
        .Field("_waterButtonIcon", &UIGrowingOperationController::_waterButtonIcon)
        .Field("_trashButton", &UIGrowingOperationController::_trashButton)
        .Field("_bg", &UIGrowingOperationController::_bg)
        .Field("_hintAnimation", &UIGrowingOperationController::_hintAnimation);
}

// The can is moved to the world before its own Init runs. Each reference may be unset: without a
// can the button still reacts, and without a button no pointer event arrives here.
void UIGrowingOperationController::Init() {
    if (UIWaterStickerHandler* can = _waterSticker.Get()) {
        DraggableSticker::MoveToWorld(can->GetEntity());
        can->Init();
    }
    if (UIWaterButtonIcon* button = _waterButton.Get()) {
        button->OnPointerDownTrigger.Add(this, &UIGrowingOperationController::HandleOnPointerDown);
        button->OnPointerUpTrigger.Add(this, &UIGrowingOperationController::HandleOnPointerUp);
        button->OnBeginDragTrigger.Add(this, &UIGrowingOperationController::HandleOnBeginDrag);
        button->OnDragTrigger.Add(this, &UIGrowingOperationController::HandleOnDrag);
        button->OnEndDragTrigger.Add(this, &UIGrowingOperationController::HandleOnEndDrag);
    }
}

// Only shown controls have anything to hide when the focus ends.
void UIGrowingOperationController::OnEnable() {
    // The handler joined here is remembered, because the current one may be another by the time
    // OnDisable has to leave it.
    CustomEventCenter::Register(FarmManager::StopFocusOnPlant, this, &UIGrowingOperationController::OnStopFocusOnPlant);
    _focusEvents = CustomEventCenter::TryGetCurrentEventHandler();
}

void UIGrowingOperationController::OnDisable() {
    // From the centre it joined: a scene that ends may take that centre first.
    if (JX::FromBrel::VisualScripting::CustomEventHandler* events = _focusEvents.Get())
        events->Unregister(FarmManager::StopFocusOnPlant, this, &UIGrowingOperationController::OnStopFocusOnPlant);
    _focusEvents = {};
}

void UIGrowingOperationController::OnStopFocusOnPlant(engine::Value) {
    DoHide();
}

// Growing and waiting plants show the controls, and every other state hides them, which also ends
// a drag in progress. While the can is dragged nothing is shown anew, since HandleOnEndDrag brings
// the icon back itself.
void UIGrowingOperationController::UpdateUI(PlantState toState) {
    switch (toState) {
    case PlantState::PlantGrowing:
        // A plant that grows no longer needs the watering lesson's dialog, so it is closed if that
        // lesson is still open.
        if (!GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater)) GuideManager::HideGuideDialog();
        if (!_isDraggingWaterCan) DoShow();
        break;
    case PlantState::WaitingForWater:
        if (!_isDraggingWaterCan) DoShow();
        break;
    default: DoHide(); break;
    }
}

// A repeated call does nothing while the controls are on. Two growing updates in a row therefore
// do not start the hint's delay of 5 again.
void UIGrowingOperationController::DoShow() {
    if (_isOn) return;
    GetEntity().SetActive(true);
    _isOn = true;
    SetBackgroundCatching(false);
    SetButtonIconVisible(true);
    if (JX::Shell::HintAnimationController* hint = _hintAnimation.Get()) hint->PrepareToPlay(HintDelayOnShow);
}

// Works without asking _isOn, so it can be called on controls that are already hidden. Clearing
// the drag flag makes HandleOnDrag ignore further moves of a finger that is still down.
void UIGrowingOperationController::DoHide() {
    SetButtonIconVisible(false);
    _isOn = false;
    _isDraggingWaterCan = false;
    if (UIWaterStickerHandler* can = _waterSticker.Get()) can->Hide();
    SetBackgroundCatching(false);
    GetEntity().SetActive(false);
    if (JX::Shell::HintAnimationController* hint = _hintAnimation.Get()) hint->Stop();
}

// The background catches raycasts from the press on, before any drag has begun; a press that never
// becomes a drag is undone by HandleOnPointerUp.
void UIGrowingOperationController::HandleOnPointerDown(engine::PointerEventData&) {
    SetBackgroundCatching(true);
}

void UIGrowingOperationController::HandleOnPointerUp(engine::PointerEventData&) {
    SetBackgroundCatching(false);
}

// Remembers which pointer lifted the can, so that a second finger cannot steer it. The drag flag
// is set before the can's first position update.
void UIGrowingOperationController::HandleOnBeginDrag(engine::PointerEventData& pointer) {
    if (!_isOn) return;
    _touchID = pointer.pointerId;
    SetButtonIconVisible(false);
    if (JX::Shell::HintAnimationController* hint = _hintAnimation.Get()) hint->Stop();
    _isDraggingWaterCan = true;
    if (UIWaterStickerHandler* can = _waterSticker.Get()) {
        can->Show();
        // Under the finger at once, not where it rests until the finger first moves.
        can->UpdateDraggingPos(pointer);
    }
    SetBackgroundCatching(true);
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::WaterCanDrag);
}

void UIGrowingOperationController::HandleOnDrag(engine::PointerEventData& pointer) {
    // With pointer 0 holding the can, a move of pointer 1 is dropped here. While _touchID is
    // NoTouch no pointer is refused, and the drag flag alone decides.
    if (_touchID != NoTouch && _touchID != pointer.pointerId) return;
    if (!_isDraggingWaterCan) return;
    if (UIWaterStickerHandler* can = _waterSticker.Get())
        if (DraggableSticker* sticker = can->Sticker()) sticker->UpdateDragging(pointer);
}

// Pouring stops before the can is hidden; the StopWatering inside Hide then finds nothing left to
// stop.
void UIGrowingOperationController::HandleOnEndDrag(engine::PointerEventData&) {
    UIWaterStickerHandler* can = _waterSticker.Get();
    if (can) can->StopWatering();
    _touchID = NoTouch;
    SetButtonIconVisible(true);
    _isDraggingWaterCan = false;
    if (can) can->Hide();
    SetBackgroundCatching(false);
    if (JX::Shell::HintAnimationController* hint = _hintAnimation.Get()) hint->PrepareToPlay(HintDelayAfterWatering);
    // The can reports whether it is over land only when it moves, so a last false is sent here for
    // listeners that still hold true.
    FarmMsgCenter::Instance().Send(FarmMsg::OnDraggingWaterCan, false);
    // The watering lesson ends at the plot, where no line says how to leave it: the farm steps back by itself, and
    // its guide goes on there.
    if (GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater) &&
        !GuideManager::HasCompleteGuide(GuideMessage::S32_WaterDoneAndLetsStartNextStep))
        if (engine::Ref<JX::Shell::FocusOnObjectHelper> focus = JX::Shell::FocusOnObjectHelper::Instance())
            if (focus->IsOn()) focus->CancelFocus();
}

void UIGrowingOperationController::SetBackgroundCatching(bool on) {
    if (engine::Image* bg = _bg.Get()) bg->SetRaycastTarget(on);
}

// Only the colour changes, to alpha 0, and the entity stays active: the icon vanishes in the
// middle of a drag whose later events must still arrive.
void UIGrowingOperationController::SetButtonIconVisible(bool on) {
    if (engine::Image* icon = _waterButtonIcon.Get())
        icon->SetColor(on ? engine::Color::White() : engine::Color::White().WithAlpha(0.0f));
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIGrowingOperationController)
