#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/time/DateTime.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/startup/RunnerBase.h"

namespace engine {
class Button;
class Canvas;
} // namespace engine

namespace JX::Shell {

/// The start-up step that sets the game clock: it races the network time sources and anchors the clock to the first
/// answer. The first failure shows the retry page; the second goes on with the device's clock.
class InternetTimeRunner : public RunnerBase, public InternetTimeSwitches {
public:
    static void Describe(engine::Type<InternetTimeRunner>& type);

    static constexpr std::string_view ClassName = "InternetTimeRunner";
    // How long one attempt may wait for the race, in real time.
    static constexpr int TimeoutMilliseconds = 7000;
    // How long the retry button rests after a tap, online and offline.
    static constexpr float RetryRestSeconds = 3.0f;
    static constexpr float OfflineRestSeconds = 1.0f;

    bool ShouldRun(const RunnerConfig& runnerConfig) override;
    // Shows or hides the retry page.
    void ToggleInternetCheckPage(bool on);

    // What the retry button does.
    void OnConfirm();

    const std::vector<std::string>& NtpServers() const { return _urls; }
    const std::vector<std::string>& JsonTimeServices() const { return _httpsUrls; }
    const std::vector<std::string>& DateHeaderSites() const { return _timeHttpsUrls; }

protected:
    void OnMade() override;
    void OnRun() override;
    void OnCompleteRunner() override;

private:
    engine::Task<void> Attempt();
    void StartAttempt();
    // The first failure shows the page; a later one goes on with the device's clock.
    void Fail(bool byException);
    void CompleteWith(engine::DateTime utcNow);
    void RestButton(float seconds);

    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Canvas> _canvas;

    // Taken from the settings when the step runs.
    std::vector<std::string> _urls;
    std::vector<std::string> _httpsUrls;
    std::vector<std::string> _timeHttpsUrls;

    bool _hasTriedOnce = false;
    // The real time at which the current attempt started.
    double _attemptStartedAt = 0.0;
};

} // namespace JX::Shell
