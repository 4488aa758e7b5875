/*
 * Keeps the start on an offline page until a network is reachable. While the page is up, the timed
 * check in OnUpdate, the confirm button and the back key each test for a network and complete the
 * step when there is one. OnCompleteRunner then undoes what OnRun set up, with _isRunning marking
 * the time in between.
 */
#include "shell/startscreens/InternetConnectionCheck.h"

#include "engine/net/Reachability.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/startscreens/StartPageCanvas.h"

namespace JX::Shell {

void InternetConnectionCheck::Describe(engine::Type<InternetConnectionCheck>& type) {
    type.Base<RunnerBase>()
        .Field("_confirmButton", &InternetConnectionCheck::_confirmButton)
        .Field("_canvas", &InternetConnectionCheck::_canvas);
}

bool InternetConnectionCheck::IsReachable() {
    return engine::NetworkReachability::Current() != engine::Reachability::NotReachable;
}

bool InternetConnectionCheck::ShouldRun(const RunnerConfig&) {
    return !IsReachable();
}

void InternetConnectionCheck::OnEnable() {
    // Added on enable and removed on disable, so switching the component off and on does not leave
    // two listeners.
    if (_confirmButton) _confirmButton->OnClick.Add(this, &InternetConnectionCheck::OnConfirm);
}

void InternetConnectionCheck::OnDisable() {
    if (_confirmButton) _confirmButton->OnClick.RemoveAll(this);
}

void InternetConnectionCheck::OnRun() {
    ToggleStartPage(_canvas, true);
    _isRunning = true;
    _coolDown.Reset();
    BackButtonManager::Instance()->Register(*this);
}

void InternetConnectionCheck::OnUpdate() {
    // The running flag is tested first, so the cool-down is not ticked while the page is down.
    if (!_isRunning || !_coolDown.Tick()) return;
    if (IsReachable())
        CompleteRunner();
    else
        QV::Brel::Core::GameLogger::Log(ClassName, "Internet is not reachable: NotReachable", this);
}

void InternetConnectionCheck::OnConfirm() {
    if (_isRunning && IsReachable()) CompleteRunner();
}

void InternetConnectionCheck::OnBackButtonClicked() {
    // Needs no test of _isRunning, because the handler is registered in OnRun and unregistered on
    // completion.
    if (IsReachable())
        CompleteRunner();
    else
        QV::Brel::Core::GameLogger::Log(ClassName, "You are pressing back button, but there is no internet!", this);
}

void InternetConnectionCheck::OnCompleteRunner() {
    // A completion without a page up, or a second one, has nothing to undo.
    if (!_isRunning) return;
    _isRunning = false;
    // The back-button manager may already be gone, so its presence is tested before it is used.
    if (BackButtonManager::HasInstance()) BackButtonManager::Instance()->Unregister(*this);
    ToggleStartPage(_canvas, false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::InternetConnectionCheck)
