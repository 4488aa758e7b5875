#include "scene/root/LocalSceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "framework/drag/areas/QVPlane.h"
#include "scene/kernel/GameLogger.h"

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

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::LocalSceneManager)
