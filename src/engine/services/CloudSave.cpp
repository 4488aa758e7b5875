/*
 * Stores the signed-in player's values as JSON text in the backend and turns them back into values
 * on loading. Each call checks the sign-in twice: before the wait, so a call that cannot work is
 * refused without waiting, and after it, because the player may have signed out or changed
 * meanwhile. The second result is the player whose keys are touched.
 */
#include "engine/services/CloudSave.h"

#include "engine/services/GameServices.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/ServiceError.h"

namespace engine::services {

// Throws instead of returning an empty id, so no key is ever stored under a blank player.
std::string CloudSave::SignedInPlayer() {
    if (GameServices::State() != ServicesState::Initialized)
        throw ServiceError(ServiceErrorKind::NotInitialized, ServiceErrorCode::Unknown,
                           "the game services are not initialised");
    Authentication& auth = GameServices::Auth();
    if (!auth.IsSignedIn())
        throw ServiceError(ServiceErrorKind::RequestFailed, ServiceErrorCode::NotSignedIn,
                           "the cloud keys need a signed-in player");
    return auth.PlayerId();
}

Task<void> CloudSave::Save(std::map<std::string, ServiceValue> values) {
    SignedInPlayer();
    // The call takes the values as they are now; the answer comes later.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : values)
        texts.emplace(key, value.Json());
    co_await AwaitAnswer(Behaviour, "CloudSave.Save");
    GameServices::Backend().SaveKeys(SignedInPlayer(), texts);
}

Task<std::map<std::string, ServiceValue>> CloudSave::Load(std::set<std::string> keys) {
    SignedInPlayer();
    co_await AwaitAnswer(Behaviour, "CloudSave.Load");
    std::map<std::string, ServiceValue> out;
    // Keys that the player never stored are missing from the backend's result, and so from this
    // one; no placeholder is added.
    for (const auto& [key, text] : GameServices::Backend().LoadKeys(SignedInPlayer(), keys))
        out.emplace(key, ServiceValue::FromJson(text));
    co_return out;
}

Task<void> CloudSave::DeleteAll() {
    SignedInPlayer();
    co_await AwaitAnswer(Behaviour, "CloudSave.DeleteAll");
    GameServices::Backend().DeleteAllKeys(SignedInPlayer());
}

} // namespace engine::services
