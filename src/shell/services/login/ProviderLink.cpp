/*
 * Awaits the backend's link call and turns each outcome into a log line. Exceptions derived from
 * std::exception end here, so a caller awaiting the task learns nothing of a failure.
 */
#include "shell/services/login/ProviderLink.h"

#include <exception>

#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

engine::Task<void> LinkWithProvider(std::string_view tag, std::string provider, std::string credential) {
    // Copied before the first suspension: the view does not own its characters, and the coroutine
    // may outlive them.
    std::string messenger(tag);
    try {
        co_await services::GameServices::Auth().LinkWithProvider(std::move(provider), std::move(credential));
    } catch (const services::ServiceError& error) {
        if (error.Code() == services::ServiceErrorCode::AccountAlreadyLinked)
            GameLogger::LogError(messenger, "This user is already linked with another account. Log in instead.");
        else
            GameLogger::LogException(error);
        co_return;
    } catch (const std::exception& error) {
        GameLogger::LogException(error);
        co_return;
    }
    GameLogger::Log(messenger, "Link is successful.");
}

} // namespace JX::Shell
