/*
 * Loads the portrait scene on the first request and passes the stage found in it to the lists that
 * asked. Requests made while it loads wait in one queue, which is started and emptied once the
 * scene arrives; later requests start directly.
 */
#include "characters/preview/AvatarRTLoader.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace QV::Brel::Core::Avatar {

void AvatarRTLoader::Describe(engine::Type<AvatarRTLoader>&) {}

void AvatarRTLoader::Load(AvatarRTReference& rtReference) {
    if (_isLoaded) {
        // A list is never started without a stage.
        if (_avatarRT) rtReference.StartRenderRoutine(*_avatarRT);
        return;
    }
    _rtRefList.emplace_back(&rtReference);
    if (_isLoading) return;
    _isLoading = true;
    // The callback may run after this loader is gone, so it holds a Ref and tests it.
    engine::Ref<AvatarRTLoader> self(this);
    engine::SceneManager::Load("scenes/" + std::string(SceneName), engine::LoadMode::Additive,
                               [self](engine::Scene& scene) {
                                   if (self) self->Loaded(scene);
                               });
}

void AvatarRTLoader::Loaded(engine::Scene& scene) {
    for (engine::Entity* root : scene.Roots())
        if (auto avatarRT = root->GetComponent<AvatarRT>()) {
            _avatarRT = avatarRT;
            break;
        }
    if (_avatarRT) {
        _avatarRT->Initialize();
        for (const auto& waiting : _rtRefList)
            if (waiting) waiting->StartRenderRoutine(*_avatarRT);
    }
    _rtRefList.clear();
    // The load counts as done even when no root entity carries a stage, so the scene is not loaded
    // twice.
    _isLoading = false;
    _isLoaded = true;
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarRTLoader)
