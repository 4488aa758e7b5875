#include "scene/root/LocalSceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "framework/drag/areas/QVPlane.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/SceneRootServices.h"

namespace QV::Brel::Core {

void LocalSceneManager::Describe(engine::Type<LocalSceneManager>& type) {
    type.Base<ObjectInitializer>().Field("_dragPlane", &LocalSceneManager::_dragPlane);
}

LocalSceneManager* LocalSceneManager::Instance() {
    if (LocalSceneManager* cached = _instance.Get()) return cached;
    _instance = engine::SceneManager::FindFirst<LocalSceneManager>(true);
    if (LocalSceneManager* found = _instance.Get()) return found;
    GameLogger::LogWarning(ClassName, "No LocalSceneManager found in scene");
    return nullptr;
}

LocalSceneManager* LocalSceneManager::PlayingInstance() {
    if (!engine::Application::IsPlaying()) return nullptr;
    return Instance();
}

void LocalSceneManager::OnSceneInitializedAdd(SceneCallback callback, SceneCallbackMark mark) {
    _onSceneInitialized.Add(std::move(callback), mark);
}

void LocalSceneManager::OnSceneInitializedRemove(const engine::Object* target,
                                                 const engine::detail::MethodKey& method) {
    _onSceneInitialized.Remove(target, method);
}

void LocalSceneManager::StaticOnSceneInitializedAdd(SceneCallback callback, SceneCallbackMark mark) {
    if (LocalSceneManager* root = PlayingInstance()) root->OnSceneInitializedAdd(std::move(callback), mark);
}

void LocalSceneManager::StaticOnSceneInitializedRemove(const engine::Object* target,
                                                       const engine::detail::MethodKey& method) {
    if (LocalSceneManager* root = PlayingInstance()) root->OnSceneInitializedRemove(target, method);
}

void LocalSceneManager::SaveSceneData() {
    if (!Initialized()) return;
    GameLogger::Log(ClassName, "SaveSceneData start");
    OnScenePreparingSave.Raise();
    GameLogger::Log(ClassName, "SaveSceneData done");
}

void LocalSceneManager::UI_Initialize() {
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
    _uiStates.push_back(uiState);
    UI_UpdateState();
}

void LocalSceneManager::UI_PopState() {
    if (!_uiStates.empty()) _uiStates.pop_back();
    if (_uiStates.empty()) _uiStates.push_back(UIState::None);
    UI_UpdateState();
}

void LocalSceneManager::UI_SetState(UIState uiState) {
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
    if (_uiStates.back() == UIState::Normal)
        services.ShowHouseDesignerButton(true);
    else if (_uiStates.back() == UIState::CharacterCreator)
        services.ShowHouseDesignerButton(false);
}

void LocalSceneManager::HouseDesigner_RequestToggleEditMode(bool willEnter, const std::function<void(bool)>& complete) {
    if (!willEnter) {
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

void LocalSceneManager::ReturnToInventory(const std::string& resourcePath) {
    SceneRootServices& services = SceneRootServices::Current();
    if (services.MarkReturnToInventory) services.MarkReturnToInventory(resourcePath, 1);
    if (services.SendUIMessage) services.SendUIMessage("UpdateUIFurnitureCount", resourcePath);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::LocalSceneManager)
