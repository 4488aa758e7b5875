/*
 * Loads the settings, then starts localisation and completes the step from its callback. The
 * settings come first so that they are in place when localisation starts. Until the callback
 * comes, the step stays open.
 */
#include "shell/startscreens/BaseInitRunner.h"

#include "engine/reflect/Type.h"
#include "shell/base/GameSettings.h"
#include "shell/locale/LocalizationManager.h"

namespace JX::Shell {

void BaseInitRunner::Describe(engine::Type<BaseInitRunner>& type) {
    type.Base<RunnerBase>();
}

void BaseInitRunner::OnRun() {
    GameSettings::LoadSettings();
    // If the runner is gone when localisation finishes, the callback does nothing.
    engine::Ref<BaseInitRunner> self(this);
    LocalizationManager::Init([self] {
        if (BaseInitRunner* runner = self.Get()) runner->CompleteRunner();
    });
}

void IconFadingRunner::Describe(engine::Type<IconFadingRunner>& type) {
    type.Base<RunnerBase>().Field("_animator", &IconFadingRunner::_animator);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::BaseInitRunner)
ENGINE_REGISTER(JX::Shell::IconFadingRunner)
