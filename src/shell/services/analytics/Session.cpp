#include "shell/services/analytics/Session.h"

#include <charconv>

#include "engine/core/Scene.h"
#include "framework/helpers/DateTimeExtension.h"
#include "shell/base/StoredPrefs.h"
#include "shell/clock/time/GameTimeManager.h"

namespace JX::Shell {

Session::Session() {
    _sessionStopwatch.Start();
}

std::string Session::ActiveSceneName() {
    return engine::SceneManager::Active().Name();
}

void Session::SessionStart() {
    _sessionStartTime = GameTimeManager::UtcNow();
    _sessionStopwatch.Restart();
    StartSceneStopwatch(ActiveSceneName());
}

void Session::SessionEnd() {
    RecordAndResetSceneStopWatch(ActiveSceneName());
    _sessionTime += _sessionStopwatch.Elapsed();
    SaveTotalPlayedTime();
    _sessionStopwatch.Reset();
}

bool Session::IsFirstSession() {
    return !StoredPrefs::Store().HasKey(FirstSessionKey);
}

void Session::SaveFirstSessionStartTime() {
    StoredPrefs::Store().SetString(FirstSessionKey, QVCommon::DateTimeExtension::ToFormatString(_sessionStartTime));
}

void Session::DeleteFirstSessionKey() {
    StoredPrefs::Store().DeleteKey(FirstSessionKey);
}

engine::TimeSpan Session::GetTotalPlayedTime() const {
    std::string stored = StoredPrefs::Store().GetString(TotalPlayedTimeKey, "0");
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    if (error != std::errc() || end != stored.data() + stored.size()) ticks = 0;
    return engine::TimeSpan(ticks) + _sessionStopwatch.Elapsed();
}

void Session::SaveTotalPlayedTime() const {
    StoredPrefs::Store().SetString(TotalPlayedTimeKey, std::to_string(GetTotalPlayedTime().Ticks()));
    StoredPrefs::Save();
}

void Session::StartSceneStopwatch(const std::string& sceneName) {
    auto found = _sceneStopWatch.find(sceneName);
    if (found == _sceneStopWatch.end()) {
        _sceneStopWatch[sceneName].Start();
        return;
    }
    IncrSceneStayTime(sceneName, found->second.Elapsed());
    found->second.Restart();
}

engine::TimeSpan Session::RecordAndResetSceneStopWatch(const std::string& sceneName) {
    auto found = _sceneStopWatch.find(sceneName);
    if (found == _sceneStopWatch.end()) return engine::TimeSpan::Zero();
    engine::TimeSpan elapsed = found->second.Elapsed();
    IncrSceneStayTime(sceneName, elapsed);
    found->second.Reset();
    return elapsed;
}

void Session::IncrSceneStayTime(const std::string& sceneName, engine::TimeSpan time) {
    _sceneStayTime[sceneName] += time;
}

engine::TimeSpan Session::SceneStayTime(const std::string& sceneName) const {
    auto found = _sceneStayTime.find(sceneName);
    return found == _sceneStayTime.end() ? engine::TimeSpan::Zero() : found->second;
}

} // namespace JX::Shell
