#include "scene/app/ApplicationTracker.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/ServiceCard.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/CoreMessageCenter.h"

namespace QV::Brel::Core {

void ApplicationTracker::Describe(engine::Type<ApplicationTracker>&) {}

void ApplicationTracker::Initialize() {
    _launchedFromStart = true;
}

void ApplicationTracker::TrySaveGameState(bool toCloud, SavePoint savePoint) {
    const AppShellLinks& shell = AppShellLinks::Current();
    if (shell.SceneIsLoading() || !shell.DataHasLoaded()) {
        engine::Log::Error("{}", SaveRefusedMessage);
        return;
    }
    shell.SaveAll(toCloud, savePoint);
}

void ApplicationTracker::OnUpdate() {
    // A service's card in front takes the back key, as the platform's own screen would.
    if (!engine::Input::GetKeyUp(engine::Key::Escape) || engine::services::ServiceCard::AnyOpen()) return;
    // The cool-down is spent before the loading test, so a press during loading still starts a new second.
    if (_coolDown.Tick() && !AppShellLinks::Current().SceneIsLoading())
        CoreMessageCenter::Instance().Send(CoreMessageCenter::AppEscape);
}

void ApplicationTracker::OnPause(bool paused) {
    if (paused) TrySaveGameState(true, SavePoint::PauseApp);
    CoreMessageCenter::Instance().Send(CoreMessageCenter::AppPause, paused);
}

void ApplicationTracker::OnQuit() {
    TrySaveGameState(true, SavePoint::QuitApp);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ApplicationTracker)
