#include "shell/starters/StartSceneLoader.h"

#include "engine/assets/Content.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"
#include "shell/loading/SceneLoader.h"
#include "shell/starters/LogoManager.h"
#include "shell/startup/CoreStarter.h"

namespace JX::Shell {

void StartSceneLoader::Describe(engine::Type<StartSceneLoader>& type) {
    type.Base<RunnerBase>();
}

void StartSceneLoader::OnRun() {
    // Cleared before the load starts, so the next reload has to set it again.
    CoreStarter::IsReloading = false;
    if (_isLoading) return;
    const std::string scene(SceneLoader::FarmScene);
    const std::string path = SceneLoader::ScenePath(SceneLoader::FarmScene);
    if (!engine::Content::Find(path, "json")) {
        QV::Brel::Core::GameLogger::LogError(ClassName, "There is no scene \"" + scene + "\" to start with", this);
        return;
    }
    _isLoading = true;
    // The logo is kept across the change only once it has been asked for; the farm's camera plays it.
    LogoManager::Instance();
    // Through the loading scene and its curtain once that scene ships; until then straight in.
    if (engine::Content::Find(SceneLoader::ScenePath(SceneLoader::LoadingScene), "json"))
        SceneLoader::LoadScene(scene, false);
    else
        engine::SceneManager::Load(path);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::StartSceneLoader)
