#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/services/ServiceBehaviour.h"
#include "engine/services/ServiceError.h"

namespace engine::services {

class LocalBackend;

/// Sign-in to the backend. The device keeps the session token in a file of its own folder (mode 0600, never
/// logged), so that the next start signs the same player in again; the backend keeps only the token's hash.
class Authentication {
public:
    bool IsSignedIn() const { return _playerId.has_value(); }
    // Empty while signed out.
    std::string PlayerId() const { return _playerId.value_or(std::string()); }
    bool SessionTokenExists() const;

    // With a session token on the device, signs its player in again; without one, makes a new anonymous player.
    // A token the backend does not know is removed and the sign-in fails.
    Task<void> SignInAnonymously();
    // Signs in the player that the provider account belongs to, making one for a new account.
    Task<void> SignInWithProvider(std::string provider, std::string account);
    // Adds a provider account to the signed-in player; fails with AccountAlreadyLinked when another player has it.
    Task<void> LinkWithProvider(std::string provider, std::string account);
    // Ends the session; with `clearCredentials` the device forgets its token as well.
    void SignOut(bool clearCredentials = false);
    // Deletes the signed-in player with all their keys and signs out, forgetting the token.
    Task<void> DeleteAccount();

    Event<>& SignedIn() { return _signedIn; }
    Event<const ServiceError&>& SignInFailed() { return _signInFailed; }
    Event<>& SignedOut() { return _signedOut; }
    Event<>& Expired() { return _expired; }

    ServiceBehaviour Behaviour;

    void Reset();

private:
    std::string TokenFile() const;
    std::optional<std::string> ReadToken() const;
    void WriteToken(const std::string& token) const;
    void ForgetToken() const;
    Task<void> Begin(const char* what);
    void Finish(const std::string& playerId, const std::string& token);
    [[noreturn]] void Fail(const ServiceError& error);

    std::optional<std::string> _playerId;
    std::string _token;
    Event<> _signedIn;
    Event<const ServiceError&> _signInFailed;
    Event<> _signedOut;
    Event<> _expired;
};

} // namespace engine::services
