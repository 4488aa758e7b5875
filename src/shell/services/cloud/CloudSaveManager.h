#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/services/ServiceValue.h"

namespace JX::Shell {

/// The game's client of the backend's per-player keys, and the holder of a chosen cloud copy across the reload of
/// the starter scene. Every failure is logged and then ends the call's task with the same error.
class CloudSaveManager {
public:
    static constexpr std::string_view ClassName = "CloudSaveManager";

    using CloudData = std::map<std::string, engine::services::ServiceValue>;

    // Asked for by the starter scene's reset button; the cloud step wipes the player's keys and clears it.
    static inline bool ShouldCleanCouldData = false;
    // Set by the load-cloud confirmation; the data step of the reload loads `CachedCloudData` and clears it.
    static inline bool IsReloadingAndLoadingCloudData = false;
    // The cloud copy that the cloud-data page loaded.
    static inline CloudData CachedCloudData;

    // Writes every key of `data` in one call; the values are taken at the call.
    static engine::Task<void> SaveToCloud(CloudData data);
    // The named keys that the player has stored; the others are absent.
    static engine::Task<CloudData> Load(std::set<std::string> keys);
    static engine::Task<void> DeleteAllKeys();
};

} // namespace JX::Shell
