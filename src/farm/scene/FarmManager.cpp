/*
 * Runs the focus on a plot from touch to cancel. A PlantLandTouched message leads to
 * HandlerOnFocus, which selects the plot, starts the camera zoom and announces the focus to the
 * graph events and the farm's message centre. The focus helper's cancel callback leads to
 * OnFocusCanceled, which undoes this and may show the next guide step. The selected plot is the
 * shared state: the zoom's callback compares against it before opening the farm UI.
 */
#include "farm/scene/FarmManager.h"

#include "engine/core/Runtime.h"
#include "farm/currency/UICurrencyManager.h"
#include "farm/land/PlantLand.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/scene/FarmSceneCameraZoomHelper.h"
#include "farm/scene/FarmSceneLinks.h"
#include "framework/kernel/CustomEventCenter.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/focus/FocusOnObjectHelper.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::Farm {

using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;

void FarmManager::Describe(engine::Type<FarmManager>&) {}

PlantLand* FarmManager::SelectedPlantLand() const {
    return _selectedPlantLand.Get();
}

PlantLand* FarmManager::StaticSelectedPlantLand() {
    // Without a manager in the scene the answer is null, so callers must test the result.
    if (!HasInstance()) return nullptr;
    engine::Ref<FarmManager> manager = Instance();
    return manager ? manager->SelectedPlantLand() : nullptr;
}

void FarmManager::Initialize() {
    if (!engine::Application::IsPlaying()) return;
    // The link may be unset, so it is tested before the call, as at its other uses.
    if (auto& hide = FarmSceneLinks::Current().HideFarmUI) hide();
}

void FarmManager::OnEnable() {
    FarmMsgCenter::Instance().AddReceiver(FarmMsg::PlantLandTouched, this, &FarmManager::OnPlantLandTouched);
}

void FarmManager::OnDisable() {
    // Must name the same key, object and method as OnEnable, so that a disabled manager gets no
    // more touches.
    FarmMsgCenter::Instance().RemoveReceiver(FarmMsg::PlantLandTouched, this, &FarmManager::OnPlantLandTouched);
}

void FarmManager::OnDestroy() {
    // Completing the zoom can still run its callback, which is why that callback checks its
    // references first.
    FarmSceneCameraZoomHelper::TryKillZoomTween();
}

void FarmManager::OnPlantLandTouched(PlantLand* plantLand) {
    HandlerOnFocus(plantLand);
}

void FarmManager::HandlerOnFocus(PlantLand* plantLand) {
    if (!plantLand) return;
    // When the selected plot is touched again, it is switched off here and on again below.
    if (PlantLand* previous = _selectedPlantLand.Get()) previous->SetLandActive(false);
    // The selection must change before ZoomInTo, which completes a running zoom on the spot. If
    // plot B is touched while the camera heads for A, A's callback runs then, finds B selected and
    // shows nothing.
    _selectedPlantLand = engine::Ref<PlantLand>(plantLand);
    plantLand->SetLandActive(true);

    // A zoom cut short by another focus must not open the UI of the plot it was heading for.
    engine::Ref<FarmManager> self(this);
    engine::Ref<PlantLand> focused(plantLand);
    FarmSceneCameraZoomHelper::ZoomInTo(plantLand->GetTransform(), [self, focused] {
        if (!self || !focused || self->_selectedPlantLand != focused) return;
        if (auto& show = FarmSceneLinks::Current().ShowFarmUI) show(*focused);
    });

    if (engine::Ref<JX::Shell::FocusOnObjectHelper> focus = JX::Shell::FocusOnObjectHelper::Instance())
        focus->Focus(
            plantLand->ObjectStatic(),
            [self] {
                if (self) self->OnFocusCanceled();
            },
            false);

    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent(FocusOnPlant, &GetEntity());

    // The currency display depends on whether the plot is waiting for its harvest to be confirmed.
    if (plantLand->CurrentState == PlantState::ConfirmHarvest)
        MyGame::Wallet::UICurrencyManager::SetVisible(true, true, false);
    else
        MyGame::Wallet::UICurrencyManager::SetVisible(false, true, true);

    FarmMsgCenter::Instance().Send(FarmMsg::FocusOnPlantLand, plantLand);
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::ZoomIn);
}

void FarmManager::OnFocusCanceled() {
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::ZoomOut);
    FarmMsgCenter::Instance().Send(FarmMsg::StopFocusOnPlantLand);
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent(StopFocusOnPlant, &GetEntity());
    // Cancelling during the zoom in completes that zoom here, while the plot is still selected, so
    // its callback can open the farm UI. Hiding the UI and clearing the selection therefore have
    // to come afterwards.
    FarmSceneCameraZoomHelper::ZoomOutToDefault();
    if (PlantLand* selected = _selectedPlantLand.Get()) selected->SetLandActive(false);
    _selectedPlantLand.Reset();
    if (auto& hide = FarmSceneLinks::Current().HideFarmUI) hide();
    MyGame::Wallet::UICurrencyManager::SetVisible(true, false, true);
    TryPopOutGuide();
}

void FarmManager::TryPopOutGuide() {
    GuideManager::HideGuideDialog();
    // Goes on only when S31 is complete and S32 is not; in the other cases just the open dialog is
    // hidden.
    if (!GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater) ||
        GuideManager::HasCompleteGuide(GuideMessage::S32_WaterDoneAndLetsStartNextStep))
        return;
    GuideManager::ShowGuideDialog(GuideMessage::S32_WaterDoneAndLetsStartNextStep, {});
    // Marked as soon as it is shown, so the next cancelled focus stops at the test above.
    GuideManager::TryMarkGuideComplete(GuideMessage::S32_WaterDoneAndLetsStartNextStep);
    if (JX::Shell::MainUI::HasInstance())
        if (engine::Ref<JX::Shell::MainUI> mainUI = JX::Shell::MainUI::Instance())
            mainUI->ToggleMainUIButtons(true, false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::FarmManager)
