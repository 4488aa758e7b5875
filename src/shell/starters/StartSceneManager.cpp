/*
 * Sets the frame rate target and the quality, initialises the application tracker if there is one,
 * and completes without waiting. The two static flags are set before completion, so later steps
 * find them in place.
 */
#include "shell/starters/StartSceneManager.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "scene/app/ApplicationTracker.h"
#include "shell/focus/QualityHelper.h"
#include "shell/starters/LogoManager.h"

namespace JX::Shell {

void StartSceneManager::Describe(engine::Type<StartSceneManager>& type) {
    type.Base<RunnerBase>();
}

void StartSceneManager::OnRun() {
    engine::Time::SetTargetFrameRate(120);
    QualityHelper::SelectQuality();
    if (auto tracker = QV::Brel::Core::ApplicationTracker::CreateSingleton()) tracker->Initialize();
    QV::Brel::Core::ApplicationTracker::IsFirstTimeInThisSession = true;
    // GorbLoadDataRunner sets the same flag on its reload path.
    LogoManager::ShouldPlayCamMovingDownAnim = true;
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::StartSceneManager)
