/*
 * Holds the one asset cache that all typed lookups share.
 */
#include "framework/kernel/ResourceManager.h"

namespace QVFramework::Common::AssetDataObject {

void ResourceManager::ClearLoadedAssets() {
    // Emptied first, because the cache's own shared pointers would otherwise keep these assets in
    // use.
    LoadedObjects().clear();
    engine::Resources::UnloadUnused();
}

std::map<std::string, std::shared_ptr<engine::Resource>, std::less<>>& ResourceManager::LoadedObjects() {
    static std::map<std::string, std::shared_ptr<engine::Resource>, std::less<>> loaded;
    return loaded;
}

} // namespace QVFramework::Common::AssetDataObject
