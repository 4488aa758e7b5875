/*
 * Shows the figures of SessionManager on request and ties a session to the component's life, from
 * OnMade to OnDestroy. The click handler lives only between OnEnable and OnDisable, so hiding the
 * panel does not end the session.
 */
#include "shell/session/SessionTest.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "shell/session/SessionManager.h"

namespace JX::Shell {

void SessionTest::Describe(engine::Type<SessionTest>& type) {
    type.Base<engine::Component>()
        .Field("_getSessionInfo", &SessionTest::_getSessionInfo)
        .Field("_result", &SessionTest::_result);
}

void SessionTest::OnMade() {
    SessionManager::SessionStart();
}

void SessionTest::OnEnable() {
    if (_getSessionInfo) _getSessionInfo->OnClick.Add(this, &SessionTest::UpdateSessionInfo);
}

void SessionTest::OnDisable() {
    if (_getSessionInfo) _getSessionInfo->OnClick.RemoveAll(this);
}

void SessionTest::OnDestroy() {
    SessionManager::SessionEnd();
}

// Figures are read anew on each call and do not tick on their own. With no count stored before,
// the start in OnMade stores 1, so the text shows a count of 1 and "True".
void SessionTest::UpdateSessionInfo() {
    if (!_result) return;
    _result->SetText(fmt::format("Session count: {}\nSession time: {}\nTotal play time: {}\nIs first session: {}",
                                 SessionManager::SessionsCount(),
                                 SessionManager::FormatSpan(SessionManager::SessionTimeSpan()),
                                 SessionManager::FormatSpan(SessionManager::TotalPlayTime()),
                                 SessionManager::IsFirstSessionByStoredPref() ? "True" : "False"));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::SessionTest)
