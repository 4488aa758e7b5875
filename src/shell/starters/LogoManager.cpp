#include "shell/starters/LogoManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"

namespace JX::Shell {

void LogoManager::Describe(engine::Type<LogoManager>& type) {
    type.Base<engine::Component>().Field("_animator", &LogoManager::_animator);
}

void LogoManager::OnMade() {
    // A reload of the starter places the logo again: the one kept from the start before, long played out, gives way.
    bool replaced = false;
    for (const engine::Ref<LogoManager>& other : engine::SceneManager::FindAll<LogoManager>(true))
        if (other && other.Get() != this) {
            engine::Runtime::Destroy(other->GetEntity());
            replaced = true;
        }
    // Forgets the old one, so that the next ask finds this one.
    if (replaced) DestroySingleton();
}

void LogoManager::PlayStartAnim() {
    if (_animator) _animator->CrossFade(StartAnimation, 0.0f);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LogoManager)
