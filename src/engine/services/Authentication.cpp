/*
 * Signs players in and out against the local backend and keeps the session token on the device.
 * Both sign-in paths pass through one shared opening step, then either resume a stored session or
 * open a new one and record it. The signed-in state is the player id together with the token, and
 * the two are set and cleared together. Backend calls come after the simulated wait, so the state
 * is checked again at that point.
 */
#include "engine/services/Authentication.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalBackend.h"
#include "engine/storage/AtomicFile.h"

namespace engine::services {
namespace {

ServiceError NotInitialized() {
    return ServiceError(ServiceErrorKind::NotInitialized, ServiceErrorCode::Unknown,
                        "the game services are not initialised");
}

} // namespace

// An empty path means there is no device folder. The token helpers then read nothing and write
// nothing, so sign-in still works but is not remembered.
std::string Authentication::TokenFile() const {
    const std::string& folder = GameServices::Setup().DeviceFolder;
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / "services-session").string();
}

bool Authentication::SessionTokenExists() const {
    return ReadToken().has_value();
}

// An empty file counts as no token, so sign-in treats it like a first start.
std::optional<std::string> Authentication::ReadToken() const {
    std::string file = TokenFile();
    if (file.empty()) return std::nullopt;
    std::optional<std::string> token = AtomicFile::Read(file);
    if (!token || token->empty()) return std::nullopt;
    return token;
}

void Authentication::WriteToken(const std::string& token) const {
    std::string file = TokenFile();
    if (!file.empty()) AtomicFile::Write(file, std::string_view(token), 0600);
}

// The error-code overload of remove keeps a missing or locked file from throwing here.
void Authentication::ForgetToken() const {
    std::string file = TokenFile();
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
}

// Common start of both sign-ins. An uninitialised call throws without raising the failure event; a
// failed answer and an existing sign-in raise it and then throw.
Task<void> Authentication::Begin(const char* what) {
    if (GameServices::State() != ServicesState::Initialized) throw NotInitialized();
    try {
        co_await AwaitAnswer(Behaviour, what);
    } catch (const ServiceError& error) {
        _signInFailed.Raise(error);
        throw;
    }
    // Checked after the wait, because another sign-in may have completed while this one was
    // suspended.
    if (IsSignedIn())
        Fail(ServiceError(ServiceErrorKind::Authentication, ServiceErrorCode::InvalidArgument,
                          "the player is already signed in"));
}

// The token is stored before the members change, so a write that throws leaves the object signed
// out. The event comes last, so its handlers already see the new player.
void Authentication::Finish(const std::string& playerId, const std::string& token) {
    WriteToken(token);
    _token = token;
    _playerId = playerId;
    _signedIn.Raise();
}

// Handlers hear of the failure before the awaiting caller receives the exception.
void Authentication::Fail(const ServiceError& error) {
    _signInFailed.Raise(error);
    throw error;
}

Task<void> Authentication::SignInAnonymously() {
    co_await Begin("SignInAnonymously");
    LocalBackend& backend = GameServices::Backend();
    if (std::optional<std::string> token = ReadToken()) {
        // The stored token is reused as it is: no new session is opened and the file is not
        // rewritten.
        std::optional<std::string> player = backend.PlayerOfSession(*token);
        if (!player) {
            // Without this removal each later anonymous sign-in would fail on the same token. With
            // it, the next attempt finds no token and makes a new player.
            ForgetToken();
            Fail(ServiceError(ServiceErrorKind::Authentication, ServiceErrorCode::InvalidToken,
                              "the session token is no longer valid"));
        }
        _token = *token;
        _playerId = *player;
        _signedIn.Raise();
        co_return;
    }
    std::string player = backend.CreatePlayer();
    Finish(player, backend.OpenSession(player));
}

Task<void> Authentication::SignInWithProvider(std::string provider, std::string account) {
    co_await Begin("SignInWithProvider");
    if (provider.empty() || account.empty())
        Fail(ServiceError(ServiceErrorKind::Authentication, ServiceErrorCode::InvalidArgument,
                          "a provider sign-in needs a provider and an account"));
    LocalBackend& backend = GameServices::Backend();
    std::optional<std::string> player = backend.FindPlayerByAccount(provider, account);
    // A new account gets its player and its link before the session opens, so the next sign-in
    // with the same pair finds this player.
    if (!player) {
        player = backend.CreatePlayer();
        backend.LinkAccount(*player, provider, account);
    }
    Finish(*player, backend.OpenSession(*player));
}

// Failures here are only thrown; the sign-in failure event is not raised, since the player stays
// signed in.
Task<void> Authentication::LinkWithProvider(std::string provider, std::string account) {
    if (GameServices::State() != ServicesState::Initialized) throw NotInitialized();
    co_await AwaitAnswer(Behaviour, "LinkWithProvider");
    if (!IsSignedIn())
        throw ServiceError(ServiceErrorKind::Authentication, ServiceErrorCode::NotSignedIn,
                           "linking needs a signed-in player");
    LocalBackend& backend = GameServices::Backend();
    std::optional<std::string> owner = backend.FindPlayerByAccount(provider, account);
    if (owner && *owner != *_playerId)
        throw ServiceError(ServiceErrorKind::Authentication, ServiceErrorCode::AccountAlreadyLinked,
                           "the provider account belongs to another player");
    // An account already linked to this same player needs nothing more, so repeating the call
    // succeeds.
    if (!owner) backend.LinkAccount(*_playerId, provider, account);
}

// By default only the memory is cleared: the token file and the backend session remain, so the
// next anonymous sign-in returns the same player. Clearing credentials removes both.
void Authentication::SignOut(bool clearCredentials) {
    bool wasSignedIn = IsSignedIn();
    if (clearCredentials) {
        if (!_token.empty() && GameServices::State() == ServicesState::Initialized) {
            try {
                // Must run before the token member is cleared. An error is logged and the sign-out
                // goes on, so the device still forgets its token.
                GameServices::Backend().CloseSession(_token);
            } catch (const std::exception& error) {
                Log::Exception(error, "Authentication.SignOut");
            }
        }
        ForgetToken();
    }
    _playerId.reset();
    _token.clear();
    // Raised only on a real change, so signing out twice notifies once.
    if (wasSignedIn) _signedOut.Raise();
}

Task<void> Authentication::DeleteAccount() {
    if (GameServices::State() != ServicesState::Initialized) throw NotInitialized();
    co_await AwaitAnswer(Behaviour, "DeleteAccount");
    if (!IsSignedIn())
        throw ServiceError(ServiceErrorKind::Authentication, ServiceErrorCode::NotSignedIn,
                           "deleting an account needs a signed-in player");
    // The backend goes first: if it throws, the player stays signed in with the token intact and
    // can try again.
    GameServices::Backend().DeletePlayer(*_playerId);
    ForgetToken();
    _playerId.reset();
    _token.clear();
    _signedOut.Raise();
}

// Drops the subscribers as well as the state, without raising any event. The token file stays, so
// a following start can resume the session.
void Authentication::Reset() {
    _playerId.reset();
    _token.clear();
    _signedIn.Clear();
    _signInFailed.Clear();
    _signedOut.Clear();
    _expired.Clear();
}

} // namespace engine::services
