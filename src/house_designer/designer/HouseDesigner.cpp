/*
 * Runs the home's edit mode: it keeps sets of the furniture, pattern areas and draggable items
 * that announced themselves, and walks those sets to switch them in and out of editing. A request
 * from the list becomes a new piece or item, either set down mid-view or handed to the finger that
 * pulled it out. Handed-over objects wait in a pending set until their drag starts, the finger
 * lifts or edit mode ends. Furniture goes back to the inventory after the items it holds.
 * Initialize has to run first, because it hooks the events that fill the sets.
 */
#include "house_designer/designer/HouseDesigner.h"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/format.h>

#include "engine/async/Routine.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "farm/inventory/NotificationBadgeHelper.h"
#include "framework/input/QVInput.h"
#include "framework/input/QVTouch.h"
#include "framework/kernel/CustomEventCenter.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/designer/HouseDesignerContext.h"
#include "house_designer/designer/HouseDesignerHelper.h"
#include "house_designer/furniture/Furniture.h"
#include "house_designer/home/HomeEditManager.h"
#include "house_designer/items/ItemDraggablePositionAdjustment.h"
#include "house_designer/painting/PatternArea.h"
#include "house_designer/painting/PatternPainter.h"
#include "house_designer/ui/HouseDesignerUI.h"
#include "house_designer/ui/ListController.h"
#include "items/draggable/ItemDraggable.h"
#include "items/factory/ItemFactory.h"
#include "items/frontplan/ItemDraggableFrontPlan.h"
#include "scene/app/CoreMessageCenter.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraNavigation.h"
#include "scene/camera/NavigableObject.h"
#include "scene/database/BrelNSS.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/ui/BrelPopUp.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/loading/SceneLoader.h"
#include "shell/widgets/UIMessageCenter.h"

namespace QV::Brel::Kivo::HouseDesigner {

using Core::ItemDraggable;
using Core::LocalSceneManager;

namespace {

// Compares by address, so an object that announces itself twice still has one entry and is visited
// once per walk.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& set, T& value) {
    for (const auto& held : set)
        if (held.Get() == &value) return;
    set.emplace_back(&value);
}

// Also drops references whose object is already gone, so each removal sweeps dead entries out of
// the set.
template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& set, const T& value) {
    std::erase_if(set, [&](const engine::Ref<T>& held) { return !held || held.Get() == &value; });
}

// Null while the scene has no camera controller; callers check for that and fall back or give up.
engine::Camera* MainCamera() {
    engine::Ref<Core::CameraController> controller = Core::CameraController::SceneInstance();
    return controller ? controller->MainCamera.Get() : nullptr;
}

// The message carries the resource path alone, without a number.
void SendFurnitureCount(const std::string& resourcePath) {
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateUIFurnitureCount, resourcePath);
}

} // namespace

void HouseDesigner::Describe(engine::Type<HouseDesigner>& type) {
    type.Base<engine::Component>().Field("_frameFloorAboveList", &HouseDesigner::_frameFloorAboveList);
}

// ---- set-up ----

engine::Event<>& HouseDesigner::OnAnyEnterEditMode() {
    // Built on first use and shared by the whole program, so a listener can subscribe before a
    // designer exists and stays subscribed when one is replaced.
    static engine::Event<> event;
    return event;
}

engine::Event<>& HouseDesigner::OnAnyExitEditMode() {
    static engine::Event<> event;
    return event;
}

void HouseDesigner::Initialize() {
    // The flag keeps a second call from hooking everything twice. OnDestroy reads the same flag to
    // know whether there is anything to undo.
    if (!engine::Application::IsPlaying() || _initialized) return;
    _initialized = true;
    LocalSceneManager::StaticOnSceneInitializedAdd(
        this, &HouseDesigner::HandleSceneInitialized,
        JX::FromBrel::Utils::SortedActionAttribute(JX::FromBrel::Utils::SortedActionAttribute::Group::Last));
    // Made under the designer: while the home loads beside the scene it replaces, a root would land in the old one.
    if (engine::Ref<HouseDesignerUI> ui = HouseDesignerUI::CreateSingleton(&GetTransform())) {
        // The callback travels with the request: it is called with the new state once the mode has
        // really changed, not when the button is pressed.
        ui->OnToggleEditModeRequested.Add(
            this, [this](HouseDesignerUI::ToggleCompleted complete) { ToggleEditMode(std::move(complete)); });
        // Captures nothing, as spawning is static and looks the designer up itself. The object it
        // returns is not needed here.
        ui->OnFurnitureSpawnRequested.Add(
            this, [](const FurnitureSpawnRequest& request) { HandleFurnitureSpawnRequested(request); });
    }
    // Graphs anywhere in the home hear edit mode through their proxies.
    OnEnterEditMode.Add(this, [] { OnAnyEnterEditMode().Raise(); });
    OnExitEditMode.Add(this, [] { OnAnyExitEditMode().Raise(); });
    // These three events are the way into the sets: a piece, area or item that initialises from
    // now on is registered by its handler.
    Furniture::OnFurnitureInitialized().Add(this, &HouseDesigner::HandleFurnitureInitialized);
    PatternArea::OnPatternAreaInitialized().Add(this, &HouseDesigner::HandlePatternAreaInitialized);
    ItemDraggable::OnItemDraggableInitialized().Add(this, &HouseDesigner::HandleItemDraggableInitialized);
    if (engine::Ref<Core::CameraNavigation> navigation = Core::CameraNavigation::Instance()) {
        navigation->OnItemAdded.Add(this, &HouseDesigner::HandleNavigationItemAdded);
        navigation->OnItemRemoved.Add(this, &HouseDesigner::HandleNavigationItemRemoved);
    }
    Core::CoreMessageCenter::Instance().AddReceiver(Core::CoreMessageCenter::AppEscape, this,
                                                    &HouseDesigner::HandleAppEscape);
    HouseDesignerHelper::TryToggleEditModeButton(true);
    if (Core::ItemDraggableFrontPlan::HasInstance()) {
        engine::Ref<Core::ItemDraggableFrontPlan> frontPlan = Core::ItemDraggableFrontPlan::Instance();
        frontPlan->OnItemDragStart.Add(this, &HouseDesigner::HandleFrontPlanDragStart);
        frontPlan->OnItemDragEnd.Add(this, &HouseDesigner::HandleFrontPlanDragEnd);
    }
}

void HouseDesigner::HandleSceneInitialized() {
    // Takes its own hook off on the first call; the flag below covers a second call that arrives
    // all the same.
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &HouseDesigner::HandleSceneInitialized);
    if (_sceneInitializedHandled) return;
    _sceneInitializedHandled = true;
    engine::Invoke(*this, ArrivalSoundDelay,
                   [] { JX::Shell::GameAudioLut::Play(JX::Shell::UISound::MainUI_GoToHomeScene); });
    // The delegate is static and captures nothing, so it holds no pointer to this designer. It
    // still outlives it, which is why OnDestroy empties it.
    ItemDraggable::TriggerActionPointAdjustmentDelegate = [](Core::ActionArea& area, engine::Vector2 point) {
        return ItemDraggablePositionAdjustment::AdjustToAvoidFurnitureCollider(area, point);
    };
    // The guide is marked complete as soon as it has been shown, without waiting for the player to
    // close it, so a later visit skips it.
    if (!JX::Shell::GuideManager::HasCompleteGuide(JX::Shell::GuideMessage::S51_HomeIntro)) {
        JX::Shell::GuideManager::ShowGuideDialog(JX::Shell::GuideMessage::S51_HomeIntro, {});
        JX::Shell::GuideManager::TryMarkGuideComplete(JX::Shell::GuideMessage::S51_HomeIntro);
    }
}

void HouseDesigner::OnDestroy() {
    // A designer that was never initialised hooked nothing and made no UI, so there is nothing to
    // take down.
    if (!_initialized) return;
    // Walks a copy, since forgetting a pull-out erases it from the very set being walked.
    // Forgetting also takes the drag-start hook off an item that may outlive the designer.
    for (const engine::Ref<Core::SaveableObject>& spawned : std::vector(_pendingPullOuts))
        if (spawned) ForgetPendingPullOut(*spawned);
    HouseDesignerUI::DestroySingleton();
    if (Core::CameraNavigation::HasInstance()) {
        engine::Ref<Core::CameraNavigation> navigation = Core::CameraNavigation::Instance();
        navigation->OnItemAdded.Remove(this, &HouseDesigner::HandleNavigationItemAdded);
        navigation->OnItemRemoved.Remove(this, &HouseDesigner::HandleNavigationItemRemoved);
    }
    Furniture::OnFurnitureInitialized().Remove(this, &HouseDesigner::HandleFurnitureInitialized);
    PatternArea::OnPatternAreaInitialized().Remove(this, &HouseDesigner::HandlePatternAreaInitialized);
    ItemDraggable::TriggerActionPointAdjustmentDelegate = {};
    ItemDraggable::OnItemDraggableInitialized().Remove(this, &HouseDesigner::HandleItemDraggableInitialized);
    Core::CoreMessageCenter::Instance().RemoveReceiver(Core::CoreMessageCenter::AppEscape, this,
                                                       &HouseDesigner::HandleAppEscape);
}

void HouseDesigner::HandleAppEscape() {
    // What the back key does in the home is not settled: it only looks whether a pop-up is open.
    if (JX::Shell::SceneLoader::IsLoading()) return;
    [[maybe_unused]] const bool anyPopUp = Core::UI::BrelPopUp::Instance().AnyOnScreen();
}

// ---- the sets ----

void HouseDesigner::HandleFurnitureInitialized(Furniture& piece) {
    RegisterFurniture(piece);
}

void HouseDesigner::HandlePatternAreaInitialized(PatternArea& area) {
    RegisterPatternArea(area);
}

void HouseDesigner::HandleItemDraggableInitialized(ItemDraggable& item) {
    RegisterItemDraggable(item);
}

void HouseDesigner::RegisterFurniture(Furniture& piece) {
    AddOnce(_activatedFurniture, piece);
    // Taking the hook off before adding it leaves exactly one, even when the piece registers
    // again; with two, each move would be handled twice.
    piece.WillMove.Remove(this, &HouseDesigner::HandlePieceWillMove);
    piece.WillMove.Add(this, &HouseDesigner::HandlePieceWillMove);
}

void HouseDesigner::UnregisterFurniture(Furniture& piece) {
    // The hook goes together with the set entry, so a piece on its way out no longer reaches the
    // designer when it moves.
    piece.WillMove.Remove(this, &HouseDesigner::HandlePieceWillMove);
    RemoveFrom(_activatedFurniture, piece);
}

void HouseDesigner::RegisterPatternArea(PatternArea& area) {
    AddOnce(_activatedPatternAreas, area);
}

void HouseDesigner::RegisterItemDraggable(ItemDraggable& item) {
    AddOnce(_activatedItemDraggables, item);
}

void HouseDesigner::RemoveItemDraggable(ItemDraggable& item) {
    RemoveFrom(_activatedItemDraggables, item);
}

void HouseDesigner::HandlePieceWillMove(Furniture& piece) {
    // A move means the drag has taken over, so the pull-out is forgotten first. The watching
    // routine then finds no entry and stops instead of releasing the piece in mid-drag.
    ForgetPendingPullOut(piece);
    Furniture_WillMove(piece);
}

void HouseDesigner::Furniture_WillMove(Furniture& piece) {
    // Hooked with the piece as its owner, so that the static hook can take itself off again.
    piece.WillPlace.RemoveAll(&piece);
    // Clearing the old hook first means that two moves without a placing in between still leave a
    // single hook.
    piece.WillPlace.Add(&piece, [](Furniture& placed, engine::Ref<FurnitureArea> area, engine::Vector3 target) {
        Furniture_WillPlace(placed, std::move(area), target);
    });
    // The piece stays a dynamic camera target from here until Furniture_WillPlace.
    // HandleNavigationStop relies on this to tell whether something is still on the move.
    Core::CameraController::AddDynamicTarget(piece);
}

// Closes what Furniture_WillMove opened. The area and target position are not needed, because only
// the hook and the camera target have to go.
void HouseDesigner::Furniture_WillPlace(Furniture& piece, engine::Ref<FurnitureArea>, engine::Vector3) {
    piece.WillPlace.RemoveAll(&piece);
    Core::CameraController::RemoveDynamicTarget(piece);
}

// ---- edit mode ----

void HouseDesigner::ToggleEditMode(CompleteCallback complete) {
    // With no listener there is nobody to answer the request: the mode stays as it is and the
    // callback is not called.
    if (RequestToggleEditMode.Empty()) return;
    // The answer may come much later, so the designer is held by reference and looked up again
    // then. If it has been destroyed meanwhile, the answer is dropped.
    engine::Ref<HouseDesigner> self(this);
    // Sends the wanted state, the opposite of the current one. _isEditMode itself keeps its old
    // value until the answer arrives.
    RequestToggleEditMode.Raise(!_isEditMode, [self, complete](bool) {
        if (HouseDesigner* designer = self.Get()) designer->HandleToggleAnswer(complete);
    });
}

void HouseDesigner::HandleToggleAnswer(const CompleteCallback& complete) {
    // The flag flips before the work starts, so handlers reached from it already read the new
    // state. From off, wasOn is false, the flag becomes true, everything enters edit mode and the
    // callback gets true. From on, the callback is passed down and gets false at the end of the
    // exit.
    const bool wasOn = _isEditMode;
    _isEditMode = !_isEditMode;
    if (wasOn) {
        ExitEditModeInternal(complete);
        return;
    }
    EnterEditModeInternal();
    if (complete) complete(true);
}

void HouseDesigner::EnterEditModeInternal() {
    // Each set is copied before the walk, because a handler may register or remove an object, and
    // changing a vector while iterating over it would invalidate the loop. The null check skips
    // objects destroyed earlier in the walk.
    for (const engine::Ref<Furniture>& piece : std::vector(_activatedFurniture))
        if (piece) piece->EnterEditMode();
    for (const engine::Ref<PatternArea>& area : std::vector(_activatedPatternAreas))
        if (area) area->EnterEditMode();
    for (const engine::Ref<ItemDraggable>& item : std::vector(_activatedItemDraggables))
        if (item) item->EnterEditMode();
    if (HouseDesignerUI::HasInstance()) HouseDesignerUI::Instance()->Show(true);
    // Comes after the UI is shown, as the framing takes the covered height from that UI.
    FrameRoomAboveList(true);
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::OnHouseDesignerEditModeToggled, true);
    // The change is announced three ways: to the UI, to visual scripts and to C++ listeners. The
    // last one is passed on to the static event through the hook made in Initialize.
    const std::array<engine::Value, 1> on{engine::Value(true)};
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent("ToggleEditMode", &GetEntity(), on);
    OnEnterEditMode.Raise();
}

void HouseDesigner::ExitEditModeInternal(const CompleteCallback& complete) {
    HomeEditManager::Instance().TryNotifyLastSelectedExitEditMode();
    // A piece or item pulled out whose drag never began is let go first, so that the clean-up sees where it lies.
    ReleasePendingPullOuts();
    // Furniture leaves edit mode inside this clean-up, which is why only areas and items have
    // loops of their own below.
    CleanAllFloatingFurniture(true);
    if (PatternPainter::HasInstance()) PatternPainter::Instance()->ExitEditMode();
    for (const engine::Ref<PatternArea>& area : std::vector(_activatedPatternAreas))
        if (area) area->ExitEditMode();
    for (const engine::Ref<ItemDraggable>& item : std::vector(_activatedItemDraggables))
        if (item) item->ExitEditMode();
    if (HouseDesignerUI::HasInstance()) HouseDesignerUI::Instance()->Show(false);
    FrameRoomAboveList(false);
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::OnHouseDesignerEditModeToggled, false);
    const std::array<engine::Value, 1> off{engine::Value(false)};
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent("ToggleEditMode", &GetEntity(), off);
    OnExitEditMode.Raise();
    JX::Shell::GuideManager::TryShowGuildDialog(JX::Shell::GuideMessage::S52_HomeFurnitureShopIntro);
    // Called last, so whoever waits for it finds the objects out of edit mode, the list hidden and
    // the camera back.
    if (complete) complete(false);
}

// The list covers the front of the floor: while it is up the camera goes down until the floor's front edge shows
// above it, and comes back when edit mode ends.
void HouseDesigner::FrameRoomAboveList(bool editing) {
    engine::Ref<Core::CameraController> camera = Core::CameraController::SceneInstance();
    // Without a camera controller, or with the described switch turned off, the camera is left
    // alone in both directions.
    if (!camera || !_frameFloorAboveList) return;
    // Zero means nothing is covered. It is the value sent on leaving edit mode, and also on
    // entering when there is no UI to measure.
    float covered = 0.0f;
    if (editing && HouseDesignerUI::HasInstance()) covered = HouseDesignerUI::Instance()->AboveFurnitureUIAnchorY();
    camera->SetCoveredBottom(covered);
}

// ---- back to the inventory ----

void HouseDesigner::CleanAllFloatingFurniture(bool exitEditMode) {
    // Collects first and destroys afterwards, since destroying one piece also takes the furniture
    // attached to it. A collected piece that went along with another is then null or is turned
    // away by DestroyFurniture.
    std::vector<engine::Ref<Furniture>> floating;
    for (const engine::Ref<Furniture>& piece : std::vector(_activatedFurniture)) {
        if (!piece) continue;
        // Leaving edit mode ends a drag in progress, which may already send the piece home.
        if (exitEditMode) piece->ExitEditMode();
        // Checked for null again, because ending its drag just above may have destroyed the piece.
        if (piece && !piece->IsPlaced()) floating.push_back(piece);
    }
    for (const engine::Ref<Furniture>& piece : floating)
        if (piece) DestroyFurniture(*piece);
}

void HouseDesigner::DestroyFurniture(Furniture& piece) {
    // A piece on its way out (a drag force-stopped over the list, a piece already taken with the one below it) is
    // returned once only.
    if (const FurnitureController* controller = piece.Controller(); controller && controller->WillDestroy()) return;
    if (!piece.GetEntity().ActiveSelf()) return;

    std::vector<engine::Ref<Furniture>> pieces;
    // The list has to include the piece itself, since everything below works from this list alone.
    piece.GetAttachedObjects<Furniture>(pieces, true);

    // Items that may not go are set aside first, each with what it holds; a piece standing on this one has its own.
    std::vector<engine::Ref<ItemDraggable>> kept;
    for (const engine::Ref<Furniture>& held : pieces) {
        if (!held) continue;
        held->GetAttachedObjects<ItemDraggable>(
            kept, [](ItemDraggable& item) { return !item.AllAttachedObjectsCanDestroy(); }, true, false);
    }
    for (const engine::Ref<ItemDraggable>& item : kept) {
        if (!item) continue;
        // Detached so that the walk below no longer finds the item on its piece and sends it to
        // the inventory. The scale is set back to one because the item no longer hangs under that
        // piece.
        item->Detach();
        item->GetTransform().SetLocalScale(engine::Vector3::One());
    }

    for (const engine::Ref<Furniture>& held : pieces) {
        if (!held) continue;
        std::vector<engine::Ref<ItemDraggable>> items;
        held->GetAttachedObjects<ItemDraggable>(items, false);
        // The same list is walked three times: first all items leave the set, then sub-trees are
        // orphaned, then each item is returned. Take a tray holding a cup: orphaning the tray
        // takes the cup along, so the cup is skipped in the second walk, yet both are returned one
        // by one in the third.
        for (const engine::Ref<ItemDraggable>& item : items)
            if (item) RemoveItemDraggable(*item);
        for (const engine::Ref<ItemDraggable>& item : items) {
            // Orphaning an item takes what it holds along, so each sub-tree is orphaned once from its top.
            if (!item || !item->GetEntity().ActiveSelf()) continue;
            LocalSceneManager::StaticNotifyOrphanItem(*item, false);
        }
        for (const engine::Ref<ItemDraggable>& item : items)
            if (item) LocalSceneManager::ReturnToInventory(*item);
    }

    // Goes backwards so that the first piece in the list is returned last. With a table followed
    // by the lamp on it, the lamp goes first and the table after it.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        Furniture* held = it->Get();
        if (!held) continue;
        // Announced while the piece is still registered and part of the scene; unhooking,
        // detaching and returning follow in that order.
        held->NotifyWillDestroy();
        UnregisterFurniture(*held);
        LocalSceneManager::DetachSaveableObjectFromScene(*held);
        LocalSceneManager::ReturnToInventory(*held);
    }

    // The kept items are settled only now that the furniture is gone. Earlier, an item could have
    // attached itself to a piece that was about to leave.
    for (const engine::Ref<ItemDraggable>& item : kept)
        if (item) SettleItem(*item, true);
}

void HouseDesigner::SettleItem(ItemDraggable& item, bool useTween) {
    // Tries four outcomes in turn: an area where the item is, an area at the middle of the view,
    // the inventory, and finally staying in the scene without an area. Each later one is reached
    // only when those before it failed.
    if (item.TryToAttach({}, std::nullopt, useTween)) return;
    const std::string name = item.GetEntity().Name();
    if (engine::Camera* camera = MainCamera()) {
        // On a 1920 by 1080 screen this asks for the world point under pixel (960, 540). Without a
        // camera the step is skipped.
        const engine::Vector3 middle =
            camera->ScreenToWorldPoint({engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f, 0.0f},
                                       engine::Screen::Width(), engine::Screen::Height());
        if (item.TryToAttach({}, engine::Vector2{middle.x, middle.y}, useTween)) {
            Core::GameLogger::LogWarning(ClassName,
                                         fmt::format("{} found no area where it was let go: set down mid-view", name));
            return;
        }
    }
    if (IsObjectDestroyable(item)) {
        Core::GameLogger::LogWarning(ClassName, fmt::format("{} found no area: back to the inventory", name));
        DestroyItemDraggable(item);
        return;
    }
    // Kept in the scene, out of any area, rather than lost.
    Core::GameLogger::LogWarning(ClassName,
                                 fmt::format("{} found no area and may not go back: it stays where it is", name));
}

bool HouseDesigner::IsObjectDestroyable(ItemDraggable& item) {
    // Answers for the item and what it holds: one held object that may not go keeps the whole item
    // out of the inventory.
    return item.AllAttachedObjectsCanDestroy();
}

void HouseDesigner::DestroyItemDraggable(ItemDraggable& item) {
    if (!IsObjectDestroyable(item)) return;
    if (!item.GetEntity().ActiveSelf()) return;
    std::vector<engine::Ref<ItemDraggable>> items;
    // Taken before the orphaning, while the item and what it holds still hang together.
    item.GetAttachedObjects<ItemDraggable>(items, true);
    // This method is static and can run without a designer; then there is no set to take the items
    // out of.
    if (HouseDesigner::HasInstance())
        for (const engine::Ref<ItemDraggable>& held : items)
            if (held) HouseDesigner::Instance()->RemoveItemDraggable(*held);
    // One notice for the top item covers its sub-tree, whereas the inventory is told about each
    // held item separately, so that every unit is returned.
    LocalSceneManager::StaticNotifyOrphanItem(item, false);
    for (const engine::Ref<ItemDraggable>& held : items)
        if (held) LocalSceneManager::ReturnToInventory(*held);
}

void HouseDesigner::DestroyNavigable(Core::INavigable& navigable) {
    // Tells the two kinds apart by their real type; a navigable that is neither furniture nor a
    // draggable item is left alone.
    if (auto* piece = dynamic_cast<Furniture*>(&navigable))
        DestroyFurniture(*piece);
    else if (auto* item = dynamic_cast<ItemDraggable*>(&navigable))
        DestroyItemDraggable(*item);
}

void HouseDesigner::DeleteAllFurniture() {
    // The copy may still list a piece that already went with the one below it. Such an entry is
    // null, or DestroyFurniture stops at its own checks.
    for (const engine::Ref<Furniture>& piece : std::vector(_activatedFurniture))
        if (piece) DestroyFurniture(*piece);
}

// ---- spawning ----

engine::Vector3 HouseDesigner::SpawnPosition(const FurnitureSpawnRequest& request) {
    engine::Camera* camera = MainCamera();
    // Without a camera the new object appears at the world origin.
    if (!camera) return engine::Vector3::Zero();
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::Vector3 screen{width * 0.5f, height * 0.5f, 0.0f};
    // The middle of the screen is the default and a finger replaces it: a touch at (300, 200)
    // gives the screen point (300, 200, 0).
    if (request.RequestType == SpawnRequestType::Dragging && request.Touch) {
        const engine::Vector2 at = request.Touch->touchPosition;
        screen = {at.x, at.y, 0.0f};
    }
    // Depth 0: the camera's own plane, as an orthographic camera sees the same point at any depth.
    engine::Vector3 world = camera->ScreenToWorldPoint(screen, width, height);
    // Drops the camera's own depth, so the object starts at depth zero whatever the camera's
    // distance.
    world.z = 0.0f;
    return world;
}

Core::SaveableObject* HouseDesigner::HandleFurnitureSpawnRequested(const FurnitureSpawnRequest& original) {
    // Worked on as a copy because the request type may be changed below; every later step then
    // sees the corrected type.
    FurnitureSpawnRequest request = original;
    // The list may ask for a dragged spawn without the finger; it then appears in the middle of the view.
    if (request.RequestType == SpawnRequestType::Dragging && !request.Touch)
        request.RequestType = SpawnRequestType::ScreenCenter;
    const FurnitureReference& reference = request.Reference;
    Core::SaveableObject* made = nullptr;
    switch (reference.ReferenceType) {
    case FurnitureReferenceType::Pattern:
        // The touch can be dereferenced here, because a dragging request without one was turned
        // into a screen-centre request above. A screen-centre pattern request paints nothing.
        if (request.RequestType == SpawnRequestType::Dragging)
            if (engine::Ref<PatternPainter> painter = PatternPainter::Instance())
                painter->StartPainting(*request.Touch, reference);
        break;
    case FurnitureReferenceType::ItemDraggable: made = SpawnItem(request); break;
    case FurnitureReferenceType::StaticObject:
        // Pieces still without a place go back to the inventory before the new one appears.
        // Passing false leaves the remaining furniture in edit mode.
        if (HasInstance()) Instance()->CleanAllFloatingFurniture(false);
        made = SpawnPiece(request);
        break;
    }
    // Runs for patterns and failed spawns too. A failed spawn may have counted a unit and handed
    // it back, so the list is told about the path in either case.
    MyGame::Inventory::NotificationBadgeHelper::MarkID(reference.ResourcePath, false);
    SendFurnitureCount(reference.ResourcePath);
    return made;
}

bool HouseDesigner::HasTemplate(const FurnitureReference& reference) {
    // A missing wrapper fails without a message here, while a wrapper without a template is
    // logged. Pattern wrappers have no template by design, but patterns go to the painter and do
    // not pass through this check.
    std::shared_ptr<IFurnitureTemplate> wrapper = HouseDesignerContext::Instance()->LoadFurnitureTemplate(reference);
    if (!wrapper) return false;
    if (!wrapper->GetTemplate()) {
        Core::GameLogger::LogError(ClassName, reference.ResourcePath + " has no template to set out");
        return false;
    }
    return true;
}

namespace {

bool IsBeingDragged(Core::SaveableObject& spawned) {
    if (auto* piece = dynamic_cast<Furniture*>(&spawned)) {
        // A piece without a controller, or whose controller has no drag, counts as not being
        // dragged.
        const QVCommon::QVDrag2D* drag = piece->Controller() ? piece->Controller()->Drag() : nullptr;
        return drag && drag->State() == QVCommon::QVDrag::DragState::Dragging;
    }
    auto* item = dynamic_cast<ItemDraggable*>(&spawned);
    return item && item->IsDragging();
}

// A finger that lets go before the drag it was handed has started would leave the new piece in no area, counted as
// used and never saved: it is released where it stands instead. The watch ends once the drag starts (the designer
// forgets the pull-out then), so a drag that starts and ends between two looks is not released twice.
engine::Routine ReleaseIfNeverDragged(engine::Ref<HouseDesigner> designer, engine::Ref<Core::SaveableObject> spawned,
                                      int fingerId) {
    while (true) {
        // Waits a frame before the first look, which gives the drag that was just requested time
        // to start.
        co_await engine::NextFrame();
        // Both references are looked up again after each wait, since the designer or the object
        // may have been destroyed in between. No pending entry means the drag has started or the
        // object was already released.
        HouseDesigner* self = designer.Get();
        Core::SaveableObject* obj = spawned.Get();
        if (!self || !obj || !self->IsPendingPullOut(*obj)) co_return;
        // The finger is looked up by its id on each frame instead of keeping the touch pointer,
        // whose record lives only while the finger is down. A finger that can no longer be found
        // counts as lifted.
        const QVCommon::QVTouch* touch = QVCommon::QVInput::GetTouch(fingerId);
        if (touch && touch->touchPhase != engine::TouchPhase::Ended &&
            touch->touchPhase != engine::TouchPhase::Canceled)
            continue;
        self->ReleasePendingPullOut(*obj);
        co_return;
    }
}

} // namespace

void HouseDesigner::WatchSpawnedDrag(Core::SaveableObject& spawned, const FurnitureSpawnRequest& request) {
    if (!request.Touch || !HasInstance()) return;
    HouseDesigner& designer = *Instance();
    // The routine runs on the designer, so an inactive one starts no watch. A drag already under
    // way needs none.
    if (!designer.GetEntity().ActiveInHierarchy() || IsBeingDragged(spawned)) return;
    // The entry must exist before the routine starts, because the routine ends as soon as it finds
    // none.
    AddOnce(designer._pendingPullOuts, spawned);
    // Only items need this hook. Furniture reports the start of its drag through WillMove, which
    // leads to the same forgetting.
    if (auto* item = dynamic_cast<ItemDraggable*>(&spawned)) {
        item->OnItemDragStart.Remove(&designer, &HouseDesigner::HandlePulledItemDragStart);
        item->OnItemDragStart.Add(&designer, &HouseDesigner::HandlePulledItemDragStart);
    }
    engine::StartRoutine(designer,
                         ReleaseIfNeverDragged(engine::Ref<HouseDesigner>(&designer),
                                               engine::Ref<Core::SaveableObject>(&spawned), request.Touch->fingerId));
}

bool HouseDesigner::IsPendingPullOut(const Core::SaveableObject& spawned) const {
    return std::any_of(_pendingPullOuts.begin(), _pendingPullOuts.end(),
                       [&](const engine::Ref<Core::SaveableObject>& held) { return held.Get() == &spawned; });
}

void HouseDesigner::ForgetPendingPullOut(Core::SaveableObject& spawned) {
    // Makes repeated calls harmless: every move of a piece comes through here, and most pieces
    // were never pending.
    if (!IsPendingPullOut(spawned)) return;
    RemoveFrom(_pendingPullOuts, spawned);
    if (auto* item = dynamic_cast<ItemDraggable*>(&spawned))
        item->OnItemDragStart.Remove(this, &HouseDesigner::HandlePulledItemDragStart);
}

void HouseDesigner::HandlePulledItemDragStart(ItemDraggable& item) {
    ForgetPendingPullOut(item);
}

void HouseDesigner::ReleasePendingPullOut(Core::SaveableObject& spawned) {
    if (!IsPendingPullOut(spawned)) return;
    // Forgotten before it is set down, so neither the routine nor an event raised while placing
    // can release it a second time.
    ForgetPendingPullOut(spawned);
    // An object that is no longer active in the scene is not set down again.
    if (!spawned.GetEntity().ActiveInHierarchy()) return;
    if (auto* piece = dynamic_cast<Furniture*>(&spawned))
        piece->TryToPlace();
    else if (auto* item = dynamic_cast<ItemDraggable*>(&spawned))
        SettleItem(*item, true);
}

void HouseDesigner::ReleasePendingPullOuts() {
    // Walks a copy, as each release erases its own entry. The clear afterwards removes entries
    // whose object had already gone and was skipped.
    for (const engine::Ref<Core::SaveableObject>& spawned : std::vector(_pendingPullOuts))
        if (spawned) ReleasePendingPullOut(*spawned);
    _pendingPullOuts.clear();
}

QVCommon::QVRaycastHit HouseDesigner::SpawnHit(const FurnitureSpawnRequest& request, engine::Vector3 position) {
    // Builds by hand the hit that a touch on the object would have given, so StartDragging can be
    // used on something the finger never touched. The camera stays unset when the scene has none.
    QVCommon::QVRaycastHit hit;
    hit.touch = request.Touch;
    hit.worldPosition = position;
    if (engine::Camera* camera = MainCamera()) hit.camera = engine::Ref<engine::Camera>(camera);
    return hit;
}

Core::SaveableObject* HouseDesigner::SpawnPiece(const FurnitureSpawnRequest& request) {
    const FurnitureReference& reference = request.Reference;
    // Nothing is counted as used for a piece that cannot be made.
    if (!HasTemplate(reference)) return nullptr;
    const engine::Vector3 position = SpawnPosition(request);
    Furniture* piece = nullptr;
    try {
        piece = &Core::ItemFactory::InstantiateStaticObject<Furniture>(reference.ResourcePath, position);
    } catch (const std::exception& error) {
        Core::GameLogger::LogError(ClassName, "cannot set out " + reference.ResourcePath);
        Core::GameLogger::LogException(error);
        // Hands back the one unit counted for the piece that could not be made; otherwise it would
        // stay counted as used.
        const auto& returnToInventory = Core::SceneRootServices::Current().MarkReturnToInventory;
        if (returnToInventory) returnToInventory(reference.ResourcePath, 1);
        return nullptr;
    }
    piece->Initialize();
    // The pack named in the request supplies the scene id and access type that the spawned object
    // is set up with.
    const HouseDesignerDatabase::Pack& pack = HouseDesignerDatabase::Instance().GetPack(reference.Pack);
    Core::Database::BrelNSS::SetupUserSpawnedObject(*piece, pack.AssociatedSceneID, pack.ContentAccessType);
    piece->EnterEditMode();
    if (request.RequestType == SpawnRequestType::ScreenCenter) {
        // Called by hand because no drag will announce the move here. It makes the piece a camera
        // target and hooks its placing, which then undoes both.
        Furniture_WillMove(*piece);
        HomeEditManager::Instance().MarkLastFurniture(*piece);
        piece->TryToPlace();
    } else {
        // The drag is started first and the watch second, so that a drag which begins at once is
        // noticed and no watch is set.
        piece->StartDragging(SpawnHit(request, position));
        WatchSpawnedDrag(*piece, request);
    }
    return piece;
}

Core::SaveableObject* HouseDesigner::SpawnItem(const FurnitureSpawnRequest& request) {
    const FurnitureReference& reference = request.Reference;
    if (!HasTemplate(reference)) return nullptr;
    const engine::Vector3 position = SpawnPosition(request);
    // The factory counts the unit before it knows whether the item can be made.
    ItemDraggable* item = nullptr;
    try {
        item = Core::ItemFactory::InstantiateItemDraggable(reference.ResourcePath, position);
    } catch (const std::exception& error) {
        Core::GameLogger::LogException(error);
    }
    // The factory can fail by throwing or by returning null; both end here, with the counted unit
    // handed back once.
    if (!item) {
        Core::GameLogger::LogError(ClassName, "cannot set out " + reference.ResourcePath);
        const auto& returnToInventory = Core::SceneRootServices::Current().MarkReturnToInventory;
        if (returnToInventory) returnToInventory(reference.ResourcePath, 1);
        return nullptr;
    }
    item->Initialize();
    item->EnterEditMode();
    item->ToggleObject(Core::ObjectState::Active, true);
    const HouseDesignerDatabase::Pack& pack = HouseDesignerDatabase::Instance().GetPack(reference.Pack);
    Core::Database::BrelNSS::SetupUserSpawnedObject(*item, pack.AssociatedSceneID, pack.ContentAccessType);
    // Unlike furniture, an item set down mid-view goes through SettleItem, which can also send it
    // back to the inventory when no area takes it.
    if (request.RequestType == SpawnRequestType::ScreenCenter)
        SettleItem(*item, true);
    else {
        item->StartDragging(SpawnHit(request, position));
        WatchSpawnedDrag(*item, request);
    }
    return item;
}

// ---- dragging over the list ----

void HouseDesigner::HandleNavigationItemAdded(Core::NavigableObject& navigable) {
    // Objects that start navigating outside edit mode get no hooks, so the list and the selection
    // do not react to them.
    if (!_isEditMode) return;
    navigable.OnStartNavigating.Add(this, &HouseDesigner::HandleNavigationStart);
    navigable.OnNavigating.Add(this, &HouseDesigner::HandleNavigating);
    navigable.OnStopNavigating.Add(this, &HouseDesigner::HandleNavigationStop);
}

void HouseDesigner::HandleNavigationItemRemoved(Core::NavigableObject& navigable) {
    // Not tied to edit mode, unlike the adding: the mode may have ended since the hooks were made,
    // and they must come off all the same.
    navigable.OnStartNavigating.Remove(this, &HouseDesigner::HandleNavigationStart);
    navigable.OnNavigating.Remove(this, &HouseDesigner::HandleNavigating);
    navigable.OnStopNavigating.Remove(this, &HouseDesigner::HandleNavigationStop);
}

void HouseDesigner::HandleNavigationStart(Core::NavigableObject& navigable) {
    auto* draggable = dynamic_cast<Core::INaviDraggable*>(&navigable.Target());
    // Targets that cannot be dragged are ignored, so they neither change the selection nor enter
    // dragging mode.
    if (!draggable) return;
    HomeEditManager::Instance().ChangeNewSelectedNavigable(navigable);
    draggable->EnterDraggingMode();
}

engine::Bounds HouseDesigner::NavigableBounds(Core::INavigable& target) {
    engine::Bounds bounds;
    if (auto* piece = dynamic_cast<Furniture*>(&target))
        bounds = piece->Bounds();
    else if (auto* item = dynamic_cast<ItemDraggable*>(&target))
        bounds = item->GetDragColliderBounds();
    else
        bounds = {target.GetEntity().GetTransform().Position(), engine::Vector3::Zero()};
    // Measures the object at its unscaled size: extents of 1 at a scale of 0.5 become 2. The x
    // scale is applied to all axes, the centre stays where it is, and a zero scale is skipped to
    // avoid dividing by zero.
    const float scaleX = target.GetEntity().GetTransform().LocalScale().x;
    if (scaleX != 0.0f) bounds.extents = bounds.extents / scaleX;
    return bounds;
}

void HouseDesigner::HandleNavigating(Core::NavigableObject& navigable) {
    if (!HouseDesignerUI::HasInstance()) return;
    engine::Ref<HouseDesignerUI> ui = HouseDesignerUI::Instance();
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    const engine::Bounds world = NavigableBounds(navigable.Target());
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::Vector3 a = camera->WorldToScreenPoint(world.Min(), width, height);
    engine::Vector3 b = camera->WorldToScreenPoint(world.Max(), width, height);
    a.z = b.z = 0.0f;
    // Projected corners need not come out in order, so they are sorted per axis: (400, 300) and
    // (200, 500) give a box from (200, 300) to (400, 500). Depth was set to zero, which makes the
    // overlap test a flat one.
    const engine::Bounds screen = engine::Bounds::MinMax(engine::Vector3::Min(a, b), engine::Vector3::Max(a, b));
    // Only ever hides the list; it comes back in HandleNavigationStop, so it does not flicker
    // while the object moves along its edge.
    if (ui->IsScreenBoundsOverlappingFurnitureList(screen))
        if (ListController* list = ui->GetListController()) list->SetListToState(ListState::ActiveButHide);
}

void HouseDesigner::HandleNavigationStop(Core::NavigableObject& navigable) {
    if (auto* piece = dynamic_cast<Furniture*>(&navigable.Target())) _layerContext.RestoreAndClear(piece->GetEntity());
    // The list returns only in edit mode and when no dynamic camera target is left, so a piece
    // still between WillMove and WillPlace keeps it hidden.
    if (_isEditMode && !Core::CameraController::HasAnyDynamicTarget() && HouseDesignerUI::HasInstance())
        if (ListController* list = HouseDesignerUI::Instance()->GetListController())
            list->SetListToState(ListState::ActiveAndOn);
    if (auto* draggable = dynamic_cast<Core::INaviDraggable*>(&navigable.Target())) draggable->ExitDraggingMode();
}

// ---- items above the UI ----

void HouseDesigner::HandleFrontPlanDragStart(Core::IDraggableSortingProxy& proxy) {
    if (!_isEditMode) return;
    // The old layer is recorded before the item is lifted above the UI, so that the end of the
    // drag can put it back.
    _layerContext.RecordAndSetLayer(proxy.GetEntity(), Core::LayerMaskConstants::Instance().OverUIWorldLayer);
}

void HouseDesigner::HandleFrontPlanDragEnd(Core::IDraggableSortingProxy& proxy) {
    // Runs whether or not edit mode is still on, since a drag may end after it; otherwise the item
    // would stay on the layer above the UI.
    _layerContext.RestoreAndClear(proxy.GetEntity());
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesigner)
