/*
 * Decides whether the device is on the testers' network by requesting the configured address and
 * searching the reply for the marker. IsTestModeWifi wraps the caller's callback so that it can
 * fire only once, then starts Check as a routine on this component. Check looks for the reply once
 * a frame until it comes or the allowed frame time is used up. A missing marker, a timeout, a
 * failed request and a wrong body all end in false.
 */
#include "shell/qa/TestModeNasWifiDetector.h"

#include <memory>
#include <optional>

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"
#include "shell/qa/TestModeSettings.h"

namespace JX::Shell {

using QV::Brel::Core::GameLogger;

void TestModeNasWifiDetector::Describe(engine::Type<TestModeNasWifiDetector>& type) {
    type.Base<engine::Component>();
}

bool TestModeNasWifiDetector::Passes(std::string_view body, std::string_view marker) {
    return !marker.empty() && body.find(marker) != std::string_view::npos;
}

void TestModeNasWifiDetector::IsTestModeWifi(std::function<void(bool)> callback) {
    // Shared, so that whichever path ends the check calls back once.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(callback));
    auto answer = [once](bool passed) {
        if (!*once) return;
        // Emptied before the call, so that a second answer, even one from the catch below, finds
        // nothing to call. The reset is explicit because a moved-from std::function is left in an
        // unspecified state.
        auto call = std::move(*once);
        *once = nullptr;
        call(passed);
    };
    try {
        // A routine that did not start will never answer, so the caller gets false here.
        if (!engine::StartRoutine(*this, Check(answer))) answer(false);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "TestModeNasWifiDetector.IsTestModeWifi");
        answer(false);
    }
}

engine::Routine TestModeNasWifiDetector::Check(std::function<void(bool)> callback) {
    const TestModeSettings& settings = TestModeSettings::Current();
    if (settings.Marker.empty()) {
        GameLogger::Log(ClassName, "TestMode WIFI: no marker is set.", this);
        callback(false);
        co_return;
    }
    engine::HttpClient& http = engine::Network::Main().Http;
    // Shared with the HTTP callback, so the place it writes to stays alive even when the routine
    // has already ended.
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequestId id = http.Send({.Url = settings.ServerAddress, .TimeoutSeconds = 5.0},
                                         [response](const engine::HttpResponse& answer) { *response = answer; });
    // The request goes with the routine, however it ends.
    struct Release {
        engine::HttpClient& http;
        engine::HttpRequestId id;
        ~Release() { http.Cancel(id); }
    } release{http, id};
    float waited = 0.0f;
    while (!*response) {
        co_await engine::NextFrame();
        // A reply that came during the wait counts before the time is added, so one long frame
        // cannot turn it into a timeout.
        if (*response) break;
        waited += engine::Time::UnscaledDeltaTime();
        // With the default 0.2 seconds and frames of 0.0625, three frames make 0.1875 and the wait
        // goes on; the fourth makes 0.25 and ends it.
        if (waited > settings.ServerWaitSeconds) {
            GameLogger::Log(ClassName, "Permission request timed out.", this);
            callback(false);
            co_return;
        }
    }
    const engine::HttpResponse& answer = **response;
    if (!answer.Succeeded()) {
        GameLogger::Log(ClassName, "Permission request failed.", this);
        callback(false);
    } else if (Passes(answer.Body, settings.Marker)) {
        GameLogger::Log(ClassName, "TestMode WIFI: enabled.", this);
        callback(true);
    } else {
        GameLogger::Log(ClassName, "TestMode WIFI: wrong.", this);
        callback(false);
    }
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::TestModeNasWifiDetector)
