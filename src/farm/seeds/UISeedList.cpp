/*
 * Runs the seed bag from opening to drop. UpdateUI shows or hides the list by plot state, and each
 * show or inventory change rebuilds the slots from the cached seeds. A press on a filled slot
 * waits for either the hold delay or the start of a drag; whichever comes first lifts the seed
 * through TrySpawnUISeed, later drag events move it, and the release drops it through the sticker
 * handler. _touchID ties these steps to one finger, and _isDraggingSeed tells a carried seed from
 * a press that is still waiting.
 */
#include "farm/seeds/UISeedList.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/land/PlantState.h"
#include "farm/scene/FarmManager.h"
#include "farm/seeds/DraggableSticker.h"
#include "farm/seeds/SeedIcons.h"
#include "farm/seeds/UISeedButton.h"
#include "farm/seeds/UISeedStickerHandler.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/kernel/CustomEventCenter.h"
#include "framework/kernel/CustomEventHandler.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/buttons/UIButtonBarList.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Farm {

using JX::FromBrel::VisualScripting::CustomEventCenter;
using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;
using JX::Shell::UIMessageCenter;

void UISeedList::Describe(engine::Type<UISeedList>& type) {
    type.Base<FarmUIModuleBase>()
        .Field("_seedList", &UISeedList::_seedList)
        .Field("_seedSticker", &UISeedList::_seedSticker)
        .Field("_bg", &UISeedList::_bg);
}

void UISeedList::Init() {
    if (UISeedStickerHandler* sticker = _seedSticker.Get()) {
        // The sticker leaves the UI hierarchy before it is set up, as it is dragged in world
        // space.
        DraggableSticker::MoveToWorld(sticker->GetEntity());
        if (DraggableSticker* drag = sticker->Sticker()) drag->Init();
    }
    if (JX::Shell::UIButtonBarList* bar = _seedList.Get()) {
        bar->OnPointerDownTrigger.Add(this, [this](const std::string& guid, engine::PointerEventData& pointer) {
            HandleOnPointerDown(guid, pointer);
        });
        bar->OnBeginButtonDrag.Add(this, [this](const std::string& guid, engine::PointerEventData& pointer) {
            HandleOnBeginButtonDrag(guid, pointer);
        });
        bar->OnButtonDragging.Add(this, [this](const std::string& guid, engine::PointerEventData& pointer) {
            HandlerOnButtonDragging(guid, pointer);
        });
        bar->OnPointerUpTrigger.Add(this, [this](const std::string& guid, engine::PointerEventData& pointer) {
            HandleOnPointerUp(guid, pointer);
        });
    }
}

// Only a shown list has anything to hide when the focus ends.
void UISeedList::OnEnable() {
    CustomEventCenter::Register(FarmManager::StopFocusOnPlant, this, &UISeedList::OnStopFocusOnPlant);
    _focusEvents = CustomEventCenter::TryGetCurrentEventHandler();
    UIMessageCenter::Instance().AddReceiver(UIMessageCenter::UpdateSeedInventory, this,
                                            &UISeedList::OnSeedInventoryChanged);
}

void UISeedList::OnDisable() {
    // From the centre it joined: a scene that ends may take that centre first.
    if (JX::FromBrel::VisualScripting::CustomEventHandler* events = _focusEvents.Get())
        events->Unregister(FarmManager::StopFocusOnPlant, this, &UISeedList::OnStopFocusOnPlant);
    _focusEvents = {};
    UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::UpdateSeedInventory, this,
                                               &UISeedList::OnSeedInventoryChanged);
}

void UISeedList::OnSeedInventoryChanged(std::string) {
    // Which seed changed does not matter: the whole bar is built again, so the seeds after a
    // removed one move up a slot.
    CreateButtons();
}

void UISeedList::OnStopFocusOnPlant(engine::Value) {
    DoHide();
}

void UISeedList::UpdateUI(PlantState toState) {
    if (toState == PlantState::WaitingForSeed)
        DoShow();
    else
        DoHide();
}

void UISeedList::DoShow() {
    GuideManager::TryMarkGuideComplete(GuideMessage::S01_Welcome);
    const bool seedGuideDone = GuideManager::HasCompleteGuide(GuideMessage::S02_SeedGuide);
    // Until the seed guide is done the bin and the zoomer stay off, which leaves the plot as the
    // one place to drop a seed. The guide dialog is asked for again on each show until then.
    if (UISeedStickerHandler* sticker = _seedSticker.Get()) sticker->SetDropTargetsActive(seedGuideDone);
    if (!seedGuideDone) GuideManager::ShowGuideDialog(GuideMessage::S02_SeedGuide, nullptr);
    // Shown again for the next plot while a seed is held: the bar is rebuilt below, and the button that holds the
    // finger goes with it, so no release would come; the seed goes back to the bag now.
    if (_isDraggingSeed) {
        _isDraggingSeed = false;
        _touchID = NoTouch;
        _pointerDownRoutine.Stop();
        _pointerDownRoutine = {};
        if (UISeedStickerHandler* sticker = _seedSticker.Get()) sticker->Hide();
    }
    _isOn = true;
    GetEntity().SetActive(true);
    SetBackgroundCatching(false);
    // Built again on every show, because a disabled list does not hear about inventory changes.
    CreateButtons();
}

void UISeedList::DoHide() {
    _isOn = false;
    if (UISeedStickerHandler* sticker = _seedSticker.Get()) sticker->Hide();
    SetBackgroundCatching(false);
    GetEntity().SetActive(false);
}

void UISeedList::CreateButtons() {
    JX::Shell::UIButtonBarList* bar = _seedList.Get();
    if (!bar) return;
    bar->ClearButtons();
    const auto& seeds = MyGame::Inventory::InventoryManager::CachedSeedData();
    // The bar gets 21 slots whatever the player owns. With 3 seeds, slots 0 to 2 are filled and 3
    // to 20 get a blank name and a blank plant; seeds past the 21st are not shown.
    for (int slot = 0; slot < SlotCount; ++slot) {
        SeedButtonSettings settings;
        std::string name;
        if (slot < static_cast<int>(seeds.size())) {
            const auto& seed = seeds[static_cast<size_t>(slot)];
            // The button is named after the seed's own id, while the badge key below is the
            // plant's name. Two seeds of one plant therefore share a badge key but can still be
            // told apart when touched.
            name = seed.Guid;
            settings.SeedInventoryID = seed.SeedName;
            settings.SelectedIcon = settings.UnselectedIcon = SeedIconOf(seed.SeedName, seed.IsSeedBag).Path();
        }
        engine::Ref<JX::Shell::UIButtonIcon> button = bar->Add(name, settings, nullptr, false);
        // The static type of settings picks the seed overload here, which sets the badge and
        // whether the slot takes touches.
        if (auto* seedButton = dynamic_cast<UISeedButton*>(button.Get())) seedButton->Configure(settings);
    }
}

void UISeedList::HandleOnPointerDown(std::string seedGuid, engine::PointerEventData& pointer) {
    // Empty slots carry a blank name, so they stop here. A second finger cannot start a new press
    // while a seed is carried.
    if (!_isOn || seedGuid.empty() || _isDraggingSeed) return;
    _touchID = pointer.pointerId;
    // A new press replaces one that is still waiting: the latest finger owns _touchID, and the
    // earlier finger's release is then ignored.
    _pointerDownRoutine.Stop();
    // The pointer's record outlives this call only as a copy.
    engine::PointerEventData held = pointer;
    _pointerDownRoutine = JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(
        *this, PointerDownThreshold, [this, seedGuid, held]() mutable { TrySpawnUISeed(seedGuid, held); });
}

void UISeedList::HandleOnBeginButtonDrag(std::string seedGuid, engine::PointerEventData& pointer) {
    if (!_isOn || seedGuid.empty() || pointer.pointerId != _touchID) return;
    // Moving early lifts the seed at once instead of after 0.2 s. The timer has to be stopped:
    // with a drag begun at 0.05 s and released at 0.15 s, it could otherwise lift the seed again
    // at 0.2 s with no finger down.
    _pointerDownRoutine.Stop();
    TrySpawnUISeed(std::move(seedGuid), pointer);
}

void UISeedList::TrySpawnUISeed(std::string seedGuid, engine::PointerEventData& pointer) {
    // Both the hold timer and the drag start lead here, so the second to arrive does nothing.
    if (_isDraggingSeed) return;
    _pointerDownRoutine = {};
    _isDraggingSeed = true;
    UISeedStickerHandler* sticker = _seedSticker.Get();
    // The seed is moved under the finger before Config and Show switch its entity on, so it does
    // not appear at the place of the last drag first.
    if (sticker) sticker->UpdateDraggingPos(pointer);
    _touchID = pointer.pointerId;
    if (sticker) sticker->Config(seedGuid);
    // The slot looks empty while its seed is carried, but the button stays, since it is still the
    // source of the drag and release events.
    SetButtonIconVisible(seedGuid, false);
    if (sticker) sticker->Show();
    // The background takes raycasts while a seed is carried; the release, DoShow and DoHide turn
    // this off again.
    SetBackgroundCatching(true);
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::PickUpSeed);
}

void UISeedList::HandlerOnButtonDragging(std::string, engine::PointerEventData& pointer) {
    // Other fingers moving over the bar must not pull the carried seed away from the one that
    // holds it.
    if (_touchID != NoTouch && _touchID != pointer.pointerId) return;
    if (!_isDraggingSeed) return;
    if (UISeedStickerHandler* sticker = _seedSticker.Get()) sticker->UpdateDraggingPos(pointer);
}

void UISeedList::HandleOnPointerUp(std::string seedGuid, engine::PointerEventData& pointer) {
    if (pointer.pointerId != _touchID) return;
    // The finger and the drag flag are reset before the drop, because the drop may show the list
    // again for another plot; DoShow would otherwise take the seed for one still held.
    _touchID = NoTouch;
    if (_isDraggingSeed) {
        _isDraggingSeed = false;
        // The button is done with before the drop: sowing or throwing the seed away rebuilds the bar, and the
        // button whose release this is goes with it.
        SetButtonIconVisible(seedGuid, true);
        SetBackgroundCatching(false);
        if (UISeedStickerHandler* sticker = _seedSticker.Get()) {
            // The drop is judged by what the seed lies over, so it has to come before Hide ends
            // the drag and switches the entity off.
            sticker->NotifyDragEnd();
            sticker->Hide();
        }
    } else {
        // Released before the hold delay ran out, for example at 0.1 s: this was a tap, and no
        // seed is lifted.
        _pointerDownRoutine.Stop();
        _pointerDownRoutine = {};
    }
}

void UISeedList::SetBackgroundCatching(bool on) {
    if (engine::Image* bg = _bg.Get()) bg->SetRaycastTarget(on);
}

UISeedButton* UISeedList::FindSeedButton(const std::string& seedGuid) const {
    const JX::Shell::UIButtonBarList* bar = _seedList.Get();
    // A blank id is refused because it would match the first empty slot. The result is also null
    // when the bar has been rebuilt without that seed, and SetButtonIconVisible then does nothing.
    if (!bar || seedGuid.empty()) return nullptr;
    for (const auto& button : bar->Buttons())
        if (button && button->GetEntity().Name() == seedGuid) return dynamic_cast<UISeedButton*>(button.Get());
    return nullptr;
}

void UISeedList::SetButtonIconVisible(const std::string& seedGuid, bool on) {
    if (UISeedButton* button = FindSeedButton(seedGuid)) button->SetIconVisible(on);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UISeedList)
