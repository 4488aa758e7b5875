#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/services/ServiceBehaviour.h"

namespace engine::services {

// How an authentication with a sign-in provider ended.
enum class ProviderStatus { Success, Canceled, InternalError };

/// A sign-in provider of the platform, played locally: the player names a local account on a card, which the device
/// remembers for the silent sign-in of later starts. The credential it hands out names that account, and the
/// backend's provider sign-in takes it.
class ProviderSignIn {
public:
    // `provider` keys the account on the device and in the backend; `displayName` is what the card calls it.
    ProviderSignIn(std::string provider, std::string displayName);

    const std::string& Provider() const { return _provider; }
    // The account the device remembers, if any.
    std::optional<std::string> RememberedAccount() const;

    // Without asking: succeeds when the device remembers an account.
    Task<ProviderStatus> Authenticate();
    // Asks for an account name on a card; canceling or an empty name does not sign in.
    Task<ProviderStatus> ManuallyAuthenticate();
    // The credential for the backend after a successful authentication; empty before one.
    std::string Credential() const { return _account.value_or(std::string()); }
    // Forgets the remembered account, as signing out of the provider does.
    void Forget();

    ServiceBehaviour Behaviour;

private:
    std::string AccountFile() const;

    std::string _provider;
    std::string _displayName;
    std::optional<std::string> _account;
};

} // namespace engine::services
