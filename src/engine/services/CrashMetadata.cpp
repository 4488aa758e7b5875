/*
 * Keeps crash metadata in memory and rewrites the whole set to the device's folder at each change,
 * so the file holds all pairs and not just the latest.
 */
#include "engine/services/CrashMetadata.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/storage/AtomicFile.h"

namespace engine::services {

void CrashMetadata::SetUserMetadata(const std::string& name, const std::string& value) {
    _metadata[name] = value;
    const std::string& folder = GameServices::Setup().DeviceFolder;
    if (folder.empty()) return;
    // A failed write is logged and not passed on; the pair stays in memory and goes out with the
    // next successful write.
    try {
        nlohmann::json json(_metadata);
        AtomicFile::Write((std::filesystem::path(folder) / "crash-metadata.json").string(),
                          std::string_view(json.dump()));
    } catch (const std::exception& error) {
        Log::Exception(error, "CrashMetadata.SetUserMetadata");
    }
}

} // namespace engine::services
