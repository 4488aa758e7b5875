/*
 * Starts a scene change by storing the target in LoadingContext and opening the loading scene over
 * the current one. LoadingHandler then reads the context and clears it when the target has loaded.
 */
#include "shell/loading/SceneLoader.h"

#include "engine/core/Scene.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/SceneRootServices.h"

namespace JX::Shell {

engine::Event<>& SceneLoader::OnLoadingStart() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& SceneLoader::OnLoadingCompleted() {
    static engine::Event<> event;
    return event;
}

void SceneLoader::LoadScene(const std::string& sceneName, bool hasCurtain) {
    // The context outlasts IsLoading, which turns false when the loading scene opens, so the
    // context decides whether a call is accepted.
    if (LoadingContext) {
        QV::Brel::Core::GameLogger::LogWarning(ClassName, "Loading " + sceneName + " ignored, already loading " +
                                                              LoadingContext->TargetSceneName);
        return;
    }
    _isLoading = true;
    // Pieces placed in the scene being left come back to the inventory's counts when the next one loads them.
    if (const auto& reset = QV::Brel::Core::SceneRootServices::Current().ResetFurnitureAvailableCount) reset();
    OnLoadingStart().Raise();
    // Set before Load because LoadingHandler::OnMade destroys the loading screen when it finds no
    // context.
    LoadingContext = LoadingSceneContext{sceneName, hasCurtain};
    engine::SceneManager::Load(ScenePath(LoadingScene), engine::LoadMode::Additive,
                               [](engine::Scene&) { OnLoadingSceneOpened(); });
}

void SceneLoader::OnLoadingSceneOpened() {
    _isLoading = false;
    OnLoadingCompleted().Raise();
    // Listeners of the event above still read the previous scene's name.
    if (LoadingContext) CurrentSceneName = LoadingContext->TargetSceneName;
}

} // namespace JX::Shell
