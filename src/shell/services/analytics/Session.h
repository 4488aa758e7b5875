#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "framework/kernel/Singleton.h"
#include "shell/services/analytics/RealStopwatch.h"

namespace JX::Shell {

/// One play session's measure: session time summed over pause and resume, time per scene, the total play time and
/// the start of the very first session in the stored preferences.
class Session : public FromBrel::Utils::Singleton<Session> {
public:
    static constexpr std::string_view FirstSessionKey = "FirstSessionKey";
    static constexpr std::string_view TotalPlayedTimeKey = "TotalPlayedTimeKey";

    Session();

    void SessionStart();
    void SessionEnd();

    static bool IsFirstSession();
    static void SaveFirstSessionStartTime();
    static void DeleteFirstSessionKey();

    // The stored total and the running session part.
    engine::TimeSpan GetTotalPlayedTime() const;
    engine::TimeSpan TotalPlayedTime() const { return GetTotalPlayedTime(); }
    void SaveTotalPlayedTime() const;

    void StartSceneStopwatch(const std::string& sceneName);
    engine::TimeSpan RecordAndResetSceneStopWatch(const std::string& sceneName);
    engine::TimeSpan ExitScene(const std::string& sceneName) { return RecordAndResetSceneStopWatch(sceneName); }
    void IncrSceneStayTime(const std::string& sceneName, engine::TimeSpan time);
    engine::TimeSpan SceneStayTime(const std::string& sceneName) const;

    engine::TimeSpan SessionTime() const { return _sessionTime; }
    static engine::DateTime SessionStartTime() { return _sessionStartTime; }

private:
    static std::string ActiveSceneName();

    std::map<std::string, RealStopwatch> _sceneStopWatch;
    std::map<std::string, engine::TimeSpan> _sceneStayTime;
    RealStopwatch _sessionStopwatch;
    engine::TimeSpan _sessionTime;
    static inline engine::DateTime _sessionStartTime;
};

} // namespace JX::Shell
