/*
 * Hands RoutineExtensions a callback that looks the scene up only when the wait ends, so the index
 * follows whichever scene is active by then.
 */
#include "framework/helpers/LoadNextScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/helpers/RoutineExtensions.h"

namespace JX::FromBrel::Utils {

void LoadNextScene::Describe(engine::Type<LoadNextScene>&) {}

void LoadNextScene::OnStart() {
    RoutineExtensions::ExecuteDelay(*this, 1.0f, [] {
        int next = engine::SceneManager::BuildIndex(engine::SceneManager::Active()) + 1;
        auto path = engine::SceneManager::BuildPath(next);
        // Past the last build index there is no path, and the active scene stays.
        if (!path) {
            engine::Log::Warning("There is no scene at build index {}", next);
            return;
        }
        engine::SceneManager::Load(*path);
    });
}

} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::LoadNextScene)
