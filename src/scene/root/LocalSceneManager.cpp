/*
 * Brings a location scene up, saves it, and keeps its active items and UI states. When the scene
 * starts itself, control runs from OnStart through SimulateStart and the opening of the databases
 * to LoadDataAndStart and Initialize; DoInitialize then loads the saved state before it invokes
 * the waiting callbacks. Services outside the scene are reached through optional hooks in
 * SceneRootServices, each tested before its call, so an unset hook skips its step. Static entry
 * points find the root through Instance and do nothing when there is none.
 */
#include "scene/root/LocalSceneManager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "framework/drag/areas/QVPlane.h"
#include "items/draggable/ItemDraggable.h"
#include "items/frontplan/ItemDraggableFrontPlan.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraLinks.h"
#include "scene/database/BrelNSS.h"
#include "scene/ids/LocationTypeHelper.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/SceneRootServices.h"

namespace QV::Brel::Core {

void LocalSceneManager::Describe(engine::Type<LocalSceneManager>& type) {
    type.Base<SaveableObjectStatic>()
        .Field("_dragPlane", &LocalSceneManager::_dragPlane)
        .Field("_frontPlan", &LocalSceneManager::_frontPlan)
        .Field("_cameraController", &LocalSceneManager::_cameraController);
}

LocalSceneManager* LocalSceneManager::Instance() {
    if (LocalSceneManager* cached = _instance.Get()) return cached;
    _instance = engine::SceneManager::FindFirst<LocalSceneManager>(true);
    if (LocalSceneManager* found = _instance.Get()) return found;
    GameLogger::LogWarning(ClassName, "No LocalSceneManager found in scene");
    return nullptr;
}

int LocalSceneManager::CurrentLocationID() {
    return LocationTypeHelper::GetCurrentLocationID();
}

LocalSceneManager* LocalSceneManager::PlayingInstance() {
    // Asked before Instance(), so that outside play there is neither a search nor a warning.
    if (!engine::Application::IsPlaying()) return nullptr;
    return Instance();
}

JX::FromBrel::Utils::SortedAction* LocalSceneManager::StaticSceneInitializedList() {
    LocalSceneManager* root = PlayingInstance();
    // Points into the root itself, so it is valid only as long as that root lives; ask again
    // rather than keep it.
    return root ? &root->_onSceneInitialized : nullptr;
}

void LocalSceneManager::OnSceneInitializedAdd(SceneCallback callback, SceneCallbackMark mark) {
    _onSceneInitialized.Add(std::move(callback), mark);
}

void LocalSceneManager::OnSceneInitializedRemove(const engine::Object* target,
                                                 const engine::detail::MethodKey& method) {
    _onSceneInitialized.Remove(target, method);
}

void LocalSceneManager::StaticOnSceneInitializedAdd(SceneCallback callback, SceneCallbackMark mark) {
    // Without a root the callback is dropped, not held for a later one.
    if (LocalSceneManager* root = PlayingInstance()) root->OnSceneInitializedAdd(std::move(callback), mark);
}

void LocalSceneManager::StaticOnSceneInitializedRemove(const engine::Object* target,
                                                       const engine::detail::MethodKey& method) {
    if (LocalSceneManager* root = PlayingInstance()) root->OnSceneInitializedRemove(target, method);
}

void LocalSceneManager::OnStart() {
    // The export builds scenes outside play; they must not start themselves.
    if (!engine::Application::IsPlaying()) return;
    SceneRootServices& services = SceneRootServices::Current();
    // With the hook unset, or answering false, the scene starts itself.
    if (services.LaunchedFromStart && services.LaunchedFromStart()) return;
    SimulateStart().Forget();
}

engine::Task<void> LocalSceneManager::SimulateStart() {
    SceneRootServices& services = SceneRootServices::Current();
    // The steps below wait until this has finished; without the hook they follow at once.
    if (services.InitializeGameServices) co_await services.InitializeGameServices();
    if (services.StartAnalyticsCollection) services.StartAnalyticsCollection();
    engine::Log::Error("LocalSceneManager Simulate Start");
    if (services.MakeApplicationTracker) services.MakeApplicationTracker();
    // The databases may answer after the root is gone, so the callback holds a checked handle
    // instead of this.
    engine::Ref<LocalSceneManager> self(this);
    Database::BrelNSS::LaunchDatabase(
        [self] {
            if (LocalSceneManager* root = self.Get()) root->LoadDataAndStart();
        },
        // Without its databases the scene cannot come up; say why rather than sit there unexplained.
        [](const std::string& reason) {
            GameLogger::LogError(ClassName, "The scene cannot start: its databases did not open: " + reason);
        });
}

void LocalSceneManager::LoadDataAndStart() {
    SceneRootServices& services = SceneRootServices::Current();
    // The player record comes first, then the modules, and the scene last, so both are in place
    // when the scene loads its state.
    if (services.LoadPlayerRecord) services.LoadPlayerRecord();
    if (services.InitializeGameModules) services.InitializeGameModules();
    Initialize();
}

void LocalSceneManager::Initialize() {
    GameLogger::Log(ClassName, "Initialize start");
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    GameLogger::Log(ClassName, fmt::format("SetTargetFrame To {}", engine::Time::TargetFrameRate()));
    // Set before the base class initialises, so that a call to Instance() from within that work
    // finds this root without a search.
    _instance = engine::Ref<LocalSceneManager>(this);
    SceneRootServices& services = SceneRootServices::Current();
    const bool playing = engine::Application::IsPlaying();
    if (playing && services.InitializeMainUI) services.InitializeMainUI();
    // Items reported earlier are forgotten here; those that report during the initialisation below
    // fill the list anew.
    _activeItems.clear();
    CameraLinks& cameraLinks = CameraLinks::Current();
    // A list source that is already set stays. What is stored is the function, not a list, so each
    // use asks for the root of that moment.
    if (!cameraLinks.SceneInitializedList) cameraLinks.SceneInitializedList = &StaticSceneInitializedList;
    if (CameraController* camera = _cameraController.Get()) camera->Initialize();
    SaveableObjectStatic::Initialize();
    if (services.EnsureSceneMusic) services.EnsureSceneMusic();
    GameLogger::Log(ClassName, "Initialize done");
}

void LocalSceneManager::DoInitialize() {
    SaveableObjectStatic::DoInitialize();
    SortOwnedAreas();
    const bool playing = engine::Application::IsPlaying();
    SceneRootServices& services = SceneRootServices::Current();
    // Outside play no saved state is read and no UI is touched, yet the callbacks further down
    // still run.
    if (playing) {
        if (services.ResetFurnitureAvailableCount) services.ResetFurnitureAvailableCount();
        // A steady clock, so a change of the system time cannot distort the measured duration.
        const auto started = std::chrono::steady_clock::now();
        NSSLoadLocalData();
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        GameLogger::Log(ClassName, fmt::format("Loading scene took {} milliseconds.", elapsed.count()));
    }
    // Comes after the load, so the callbacks see the loaded objects, and before the UI states are
    // set up.
    _onSceneInitialized.Invoke();
    if (playing) {
        if (services.PreloadRewardAd) services.PreloadRewardAd();
        UI_Initialize();
        UI_SetState(UIState::Normal);
    }
}

// True does not prove that rows were written: a scene that has not initialised also answers true.
bool LocalSceneManager::SaveSceneData() {
    // Nothing to write is no failure.
    if (!Initialized()) return true;
    GameLogger::Log(ClassName, "SaveSceneData start");
    // Nothing is saved in mid-air.
    if (ItemDraggableFrontPlan* frontPlan = _frontPlan.Get()) frontPlan->ReleaseAllDraggedItemDraggables();
    // Listeners run after dragged items are released and before the rows are written, so what they
    // change still goes into this save.
    OnScenePreparingSave.Raise();
    const bool saved = NSSSaveLocalData();
    GameLogger::Log(ClassName, "SaveSceneData done");
    return saved;
}

void LocalSceneManager::StaticNotifyItemActivated(ItemDraggable& item) {
    if (LocalSceneManager* root = Instance()) root->NotifyItemActivated(item);
}

void LocalSceneManager::StaticNotifyItemDeactivated(ItemDraggable& item) {
    if (LocalSceneManager* root = Instance()) root->NotifyItemRemoved(item);
}

void LocalSceneManager::NotifyItemActivated(ItemDraggable& item) {
    const engine::Ref<ItemDraggable> entry(&item);
    // An item that reports twice is listed once and is not set up again.
    if (std::find(_activeItems.begin(), _activeItems.end(), entry) != _activeItems.end()) return;
    _activeItems.push_back(entry);
    // Outside play the item is listed but gets no drag plane, camera or front plane.
    if (engine::Application::IsPlaying()) SetupDraggableItem(item);
}

void LocalSceneManager::NotifyItemRemoved(ItemDraggable& item) {
    // Removing an item that is not listed changes nothing.
    std::erase(_activeItems, engine::Ref<ItemDraggable>(&item));
}

void LocalSceneManager::SetupDraggableItem(ItemDraggable& item) {
    SetupDraggable(item);
    if (ItemDraggableFrontPlan* frontPlan = _frontPlan.Get()) frontPlan->RegisterItemDraggable(item);
}

void LocalSceneManager::SetupDraggable(IDraggable& draggable) {
    draggable.SetDragPlane(_dragPlane);
    CameraController* camera = _cameraController.Get();
    // Without a camera controller the draggable gets an empty handle, which replaces any camera
    // set before.
    draggable.SetDragCamera(camera ? camera->MainCamera : engine::Ref<engine::Camera>());
}

void LocalSceneManager::UI_Initialize() {
    // Pushed before the early return below, so the stack has an entry even without a house
    // designer. The UI_SetState(Normal) that follows in DoInitialize replaces it: [None] becomes
    // [Normal].
    _uiStates.push_back(UIState::None);
    SceneRootServices& services = SceneRootServices::Current();
    if (!services.HasHouseDesigner || !services.HasHouseDesigner() || !services.SubscribeHouseDesigner) return;
    engine::Ref<LocalSceneManager> self(this);
    services.SubscribeHouseDesigner(
        [self](bool willEnter, std::function<void(bool)> complete) {
            if (LocalSceneManager* root = self.Get()) root->HouseDesigner_RequestToggleEditMode(willEnter, complete);
        },
        [self] {
            if (LocalSceneManager* root = self.Get()) root->HouseDesigner_OnExitEditMode();
        });
}

void LocalSceneManager::UI_PushState(UIState uiState) {
    // Unlike UI_SetState, this stacks a state even when it equals the top, so each push needs its
    // own pop.
    _uiStates.push_back(uiState);
    UI_UpdateState();
}

void LocalSceneManager::UI_PopState() {
    if (!_uiStates.empty()) _uiStates.pop_back();
    // Popping the last entry leaves None: [Normal] becomes [None], while [Normal,
    // CharacterCreator] becomes [Normal].
    if (_uiStates.empty()) _uiStates.push_back(UIState::None);
    UI_UpdateState();
}

void LocalSceneManager::UI_SetState(UIState uiState) {
    // Only the top changes and the entries below stay: [Normal, CharacterCreator] set to Normal
    // gives [Normal, Normal]. A state already on top skips the update.
    if (!_uiStates.empty() && _uiStates.back() == uiState) return;
    if (_uiStates.empty())
        _uiStates.push_back(uiState);
    else
        _uiStates.back() = uiState;
    UI_UpdateState();
}

void LocalSceneManager::UI_UpdateState() {
    if (_uiStates.empty()) _uiStates.push_back(UIState::None);
    SceneRootServices& services = SceneRootServices::Current();
    if (!services.HasHouseDesignerUI || !services.HasHouseDesignerUI() || !services.ShowHouseDesignerButton) return;
    // Normal shows the button and CharacterCreator hides it; the other states leave it as it was.
    if (_uiStates.back() == UIState::Normal)
        services.ShowHouseDesignerButton(true);
    else if (_uiStates.back() == UIState::CharacterCreator)
        services.ShowHouseDesignerButton(false);
}

void LocalSceneManager::HouseDesigner_RequestToggleEditMode(bool willEnter, const std::function<void(bool)>& complete) {
    if (!willEnter) {
        // On leaving, the answer goes out before the state changes; on entering, after it. A
        // callback that reads UIStates() therefore sees the old top in the first case and
        // WillShowHouseDesigner in the second. Neither request is refused.
        if (complete) complete(true);
        UI_SetState(UIState::Normal);
        return;
    }
    UI_SetState(UIState::WillShowHouseDesigner);
    if (complete) complete(true);
}

void LocalSceneManager::HouseDesigner_OnExitEditMode() {
    UI_SetState(UIState::Normal);
}

void LocalSceneManager::ReturnToInventory(SaveableObject& obj) {
    const std::string resourcePath = obj.NSSResourcePath();
    // Spawned for the player without a list entry (a hat a character was given, a piece taken off one): it was never
    // counted, so nothing goes back.
    if (resourcePath.empty()) return;
    SceneRootServices& services = SceneRootServices::Current();
    // The count changes before the message goes out, so a UI that reads it on receipt finds the
    // new number.
    if (services.MarkReturnToInventory) services.MarkReturnToInventory(resourcePath, 1);
    if (services.SendUIMessage) services.SendUIMessage("UpdateUIFurnitureCount", resourcePath);
}

void LocalSceneManager::GiveAwayFromInventory(SaveableObject& obj) {
    const std::string resourcePath = obj.NSSResourcePath();
    SceneRootServices& services = SceneRootServices::Current();
    // Same order as in ReturnToInventory: the count first, then the message.
    if (services.MarkGivenAwayFromInventory) services.MarkGivenAwayFromInventory(resourcePath, 1);
    if (services.SendUIMessage) services.SendUIMessage("UpdateUIFurnitureCount", resourcePath);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::LocalSceneManager)
