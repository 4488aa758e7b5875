/*
 * Runs the consent step at startup: it refreshes the consent information, shows the form if one is
 * required, and stores a key that keeps the step from running again. OnRun only launches the
 * coroutine, and each way out of it calls CompleteRunner so that the start can go on. Both error
 * paths leave the key unset and put the code and message in StarterRunnerAnalytics::GoogleUmpInfo.
 */
#include "shell/services/ads/GoogleUmpAdapter.h"

#include <exception>
#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "engine/services/Consent.h"
#include "engine/services/ServiceError.h"
#include "scene/kernel/GameLogger.h"
#include "shell/base/StoredPrefs.h"
#include "shell/services/ads/AdmobConfig.h"
#include "shell/startup/RunnerConfig.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

namespace {

struct ConsentFailure {
    int Code = 0;
    std::string Message;
};

// The pointer form of dynamic_cast gives null for other exceptions instead of throwing. A
// ServiceError with code 3 keeps the 3; a plain std::runtime_error gets Unknown with its own
// message.
ConsentFailure FailureOf(const std::exception& error) {
    if (const auto* service = dynamic_cast<const services::ServiceError*>(&error))
        return {service->Code(), service->what()};
    return {services::ServiceErrorCode::Unknown, error.what()};
}

} // namespace

void GoogleUmpAdapter::Describe(engine::Type<GoogleUmpAdapter>& type) {
    type.Base<RunnerBase>();
}

// Only the presence of the key counts; the stored text is not read.
bool GoogleUmpAdapter::ShouldRun(const RunnerConfig& runnerConfig) {
    return runnerConfig.EnableAdmob() && runnerConfig.EnableGoogleUmp() && !StoredPrefs::Store().HasKey(ConsentInfoKey);
}

// Returns without waiting for the answer. The coroutine still uses this object after it resumes,
// so the adapter must outlive it.
void GoogleUmpAdapter::OnRun() {
    AskAndComplete().Forget();
}

engine::Task<void> GoogleUmpAdapter::AskAndComplete() {
    services::ConsentRequest request;
    request.TagForUnderAgeOfConsent = false;
    // Without the switch the request carries no debug geography or test devices from the config.
    if (AdmobConfig::ForceAdmobDebugDevicesToBeEEA) {
        request.DebugGeographyEea = true;
        request.TestDeviceIds = AdmobConfig::Instance().ConsentTestDeviceIds;
    }
    // Holds a copy of the code and message, since the caught exception ends with its handler. It
    // is still empty when the second try begins, because a first failure has already returned.
    std::optional<ConsentFailure> failure;
    try {
        co_await services::Consent::RequestInfoUpdate(std::move(request));
    } catch (const std::exception& error) {
        failure = FailureOf(error);
    }
    if (failure) {
        GameLogger::LogError(ClassName,
                             fmt::format("consentError: ErrorCode = {0} Message: {1}", failure->Code, failure->Message),
                             this);
        StarterRunnerAnalytics::GoogleUmpInfo = fmt::format(" Code = {0} Msg: {1}", failure->Code, failure->Message);
        CompleteRunner();
        co_return;
    }
    try {
        co_await services::Consent::LoadAndShowFormIfRequired();
    } catch (const std::exception& error) {
        failure = FailureOf(error);
    }
    if (failure) {
        GameLogger::LogError(
            ClassName,
            fmt::format("If required consentError: ErrorCode = {0} Message: {1}", failure->Code, failure->Message),
            this);
        StarterRunnerAnalytics::GoogleUmpInfo = fmt::format(" Code = {0} Msg: {1}", failure->Code, failure->Message);
        CompleteRunner();
        co_return;
    }
    // Stored whatever the player chose, and also when no question was needed; written with the next save.
    StoredPrefs::Store().SetString(ConsentInfoKey, "user_accepted");
    GameLogger::Log(ClassName, "Google UMP complete!", this);
    StarterRunnerAnalytics::GoogleUmpInfo = "Google UMP complete success";
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GoogleUmpAdapter)
