/*
 * Opens the scene one build index above the active one, with a flag that turns away further
 * requests while the load is under way. It does not call CompleteRunner, so the queue is not
 * advanced from here.
 */
#include "shell/startup/LoadNextSceneRunner.h"

#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

void LoadNextSceneRunner::Describe(engine::Type<LoadNextSceneRunner>& type) {
    type.Base<RunnerBase>();
}

void LoadNextSceneRunner::LoadNextScene() {
    if (_isLoadingNextScene) return;
    int next = engine::SceneManager::BuildIndex(engine::SceneManager::Active()) + 1;
    std::optional<std::string> path = engine::SceneManager::BuildPath(next);
    // Past the last index there is no path; the flag is still down, so a later call tries again.
    if (!path) {
        QV::Brel::Core::GameLogger::LogError("LoadNextSceneRunner",
                                             "There is no scene at build index " + std::to_string(next), this);
        return;
    }
    // Raised before Load, so that the callback's reset comes last even if it arrives before Load
    // returns.
    _isLoadingNextScene = true;
    engine::Ref<LoadNextSceneRunner> self(this);
    engine::SceneManager::Load(*path, engine::LoadMode::Single, [self](engine::Scene&) {
        if (LoadNextSceneRunner* runner = self.Get()) runner->_isLoadingNextScene = false;
    });
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LoadNextSceneRunner)
