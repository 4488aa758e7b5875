#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/async/Task.h"
#include "engine/services/ServiceBehaviour.h"
#include "engine/services/ServiceValue.h"

namespace engine::services {

/// The signed-in player's keys on the backend. Refused while signed out (ServiceError, NotSignedIn).
class CloudSave {
public:
    // Writes all the keys in one call; keys not named keep their values.
    Task<void> Save(std::map<std::string, ServiceValue> values);
    // The named keys that the player has stored; the others are absent.
    Task<std::map<std::string, ServiceValue>> Load(std::set<std::string> keys);
    Task<void> DeleteAll();

    ServiceBehaviour Behaviour;

private:
    static std::string SignedInPlayer();
};

} // namespace engine::services
