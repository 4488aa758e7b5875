#include "shell/starters/LogoManager.h"

#include "engine/reflect/Type.h"

namespace JX::Shell {

void LogoManager::Describe(engine::Type<LogoManager>& type) {
    type.Base<engine::Component>().Field("_animator", &LogoManager::_animator);
}

void LogoManager::PlayStartAnim() {
    if (_animator) _animator->CrossFade(StartAnimation, 0.0f);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LogoManager)
