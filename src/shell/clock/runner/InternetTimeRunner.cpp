/*
 * Runs the start-up step that fetches the time and sets the game clock before the step completes.
 * OnRun copies the source lists and either starts an attempt or, when offline, shows the retry
 * page, whose button leads back to StartAttempt through OnConfirm. An attempt ends in CompleteWith
 * or in Fail, and _hasTriedOnce decides whether Fail shows the page or falls back to the device
 * clock. CompleteWith is the one place that sets the clock and ends the step.
 */
#include "shell/clock/runner/InternetTimeRunner.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/helpers/DateTimeExtension.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/helpers/TaskExtensions.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/sources/InternetTimeHelper.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell {

using engine::DateTime;
using QV::Brel::Core::GameLogger;

namespace {

// True means only that some network is present; an attempt can still fail.
bool Reachable() {
    return engine::NetworkReachability::Current() != engine::Reachability::NotReachable;
}

// The error line the first failure logs, as the retry page goes up.
constexpr std::string_view RetryPageLine = "实现弹窗，告知需要用户联网重试";

} // namespace

void InternetTimeRunner::Describe(engine::Type<InternetTimeRunner>& type) {
    type.Base<RunnerBase>()
        .Field("_confirmButton", &InternetTimeRunner::_confirmButton)
        .Field("_canvas", &InternetTimeRunner::_canvas);
}

void InternetTimeRunner::OnMade() {
    if (_confirmButton) _confirmButton->OnClick.Add(this, &InternetTimeRunner::OnConfirm);
}

bool InternetTimeRunner::ShouldRun(const RunnerConfig&) {
    return true;
}

void InternetTimeRunner::OnRun() {
    // Read as the step starts, so that the settings wired at start-up are the ones asked.
    const InternetTimeSettings& settings = InternetTimeSettings::Current();
    _urls = settings.NtpServers;
    _httpsUrls = settings.JsonTimeServices;
    _timeHttpsUrls = settings.DateHeaderSites;
    // Starting offline does not count as a failure: _hasTriedOnce stays false, so the first real
    // attempt may still fail and bring the page back.
    if (Reachable())
        StartAttempt();
    else
        ToggleInternetCheckPage(true);
}

void InternetTimeRunner::OnCompleteRunner() {
    ToggleInternetCheckPage(false);
}

void InternetTimeRunner::ToggleInternetCheckPage(bool on) {
    if (_canvas) _canvas->GetEntity().SetActive(on);
}

void InternetTimeRunner::OnConfirm() {
    // Ignores taps once the step is over; otherwise a late tap could start another attempt and set
    // the clock again.
    if (!IsRunning()) return;
    if (Reachable()) {
        ToggleInternetCheckPage(false);
        StartAttempt();
        RestButton(RetryRestSeconds);
    } else {
        RestButton(OfflineRestSeconds);
    }
}

void InternetTimeRunner::RestButton(float seconds) {
    if (!_confirmButton) return;
    _confirmButton->SetInteractable(false);
    // The callback holds its own copy of the reference and tests it, since the button may be gone
    // when the delay ends.
    FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, seconds, [button = _confirmButton] {
        if (button) button->SetInteractable(true);
    });
}

void InternetTimeRunner::StartAttempt() {
    Attempt().Forget();
}

engine::Task<void> InternetTimeRunner::Attempt() {
    // Reset for every attempt, so the reported cost covers the last attempt and not the time spent
    // on the retry page.
    _attemptStartedAt = engine::Time::RealTime();
    GameLogger::Log(ClassName, "Start to sync time", this);
    // The lists themselves are emptied, so a switch holds for the retry too.
    if (!UseNTP) _urls.clear();
    // Only the step's copies are emptied, not the settings. The Date header sites fall under
    // neither switch and stay in the race.
    if (!UseHttps) _httpsUrls.clear();

    std::optional<DateTime> time;
    bool failedByException = false;
    try {
        // The race's sources are not stopped by the time-out; what they find later is dropped.
        time = co_await HubServices::HubServicesImp::TaskExtensions::ExecuteWithTimeout(
            InternetTimeHelper::GetFirstNetworkUtcTimeAsync(_urls, _httpsUrls, _timeHttpsUrls), TimeoutMilliseconds);
    } catch (const std::exception& error) {
        // The exception is only noted here, so that it and an empty result both go through Fail
        // below.
        failedByException = true;
        if (!_hasTriedOnce) GameLogger::LogException(error, this);
    }
    if (time) {
        StarterRunnerAnalytics::SyncInternetResult = SyncResult::Success;
        CompleteWith(*time);
    } else {
        Fail(failedByException);
    }
}

// A first failure by exception records FailedBecauseOfException and shows the page; without an
// exception the recorded result is left alone. A second failure of either kind records
// FailedAndUseLocalUtcTime and completes the step, so the player cannot be held on the page by
// repeated failures.
void InternetTimeRunner::Fail(bool byException) {
    if (_hasTriedOnce) {
        StarterRunnerAnalytics::SyncInternetResult = SyncResult::FailedAndUseLocalUtcTime;
        CompleteWith(GameTimeManager::DeviceUtcNow());
        return;
    }
    _hasTriedOnce = true;
    if (byException) StarterRunnerAnalytics::SyncInternetResult = SyncResult::FailedBecauseOfException;
    GameLogger::LogError(ClassName, RetryPageLine, this);
    ToggleInternetCheckPage(true);
}

void InternetTimeRunner::CompleteWith(DateTime utcNow) {
    GameTimeManager::SetValidatedUtcNow(utcNow);
    const double elapsedMilliseconds = (engine::Time::RealTime() - _attemptStartedAt) * 1000.0;
    // Gives whole seconds, rounded down: 2.9995 s is 2999.5 ms, floored to 2999, and the cast
    // leaves 2. The small addition absorbs floating-point error, so 2999.9999999 ms counts as 3000
    // and gives 3.
    StarterRunnerAnalytics::SyncInternetTimeCost = static_cast<int>(std::floor(elapsedMilliseconds + 1e-6) / 1000.0);
    GameLogger::Log(
        ClassName,
        fmt::format("Sync Game Time From Internet: {0}", QVCommon::DateTimeExtension::ToFormatString(utcNow)), this);
    // Comes last, so the clock and the analytics values are in place before the step is reported
    // complete.
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::InternetTimeRunner)
