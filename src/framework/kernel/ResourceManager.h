#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Errors.h"
#include "framework/kernel/Blank.h"
#include "framework/kernel/Lg.h"

namespace QVFramework::Common::AssetDataObject {

/// Keeps the assets the game loads by resource path, so that each is loaded once for the whole run.
class ResourceManager {
public:
    // Put in front of every path handed to the engine.
    static constexpr const char* DefaultSearchPath = "";

    // Blank paths give none without a word; a cached asset of another type throws InvalidCastError.
    template <class T>
    static std::shared_ptr<T> GetObject(std::string_view objectPath) {
        if (JX::FromBrel::Utils::IsBlank(objectPath)) return nullptr;
        auto& loaded = LoadedObjects();
        if (auto found = loaded.find(objectPath); found != loaded.end()) {
            if (found->second) {
                auto asset = std::dynamic_pointer_cast<T>(found->second);
                if (!asset)
                    throw engine::InvalidCastError("\"" + std::string(objectPath) +
                                                   "\" was loaded as another kind of asset");
                return asset;
            }
            loaded.erase(found);
        }
        return LoadObject<T>(objectPath);
    }

    // A missing asset is logged and nothing is cached, so the next request tries again.
    template <class T>
    static std::shared_ptr<T> LoadObject(std::string_view objectPath) {
        std::shared_ptr<T> asset = engine::Resources::TryLoad<T>(DefaultSearchPath + std::string(objectPath));
        if (asset)
            LoadedObjects()[std::string(objectPath)] = asset;
        else if (!JX::FromBrel::Utils::IsBlank(objectPath))
            JX::FromBrel::Utils::Lg::LogError(std::string(objectPath) + " could not be found. Loading failed.");
        return asset;
    }

    // Forgets every cached asset and lets the engine drop those nothing else holds.
    static void ClearLoadedAssets();

    static std::map<std::string, std::shared_ptr<engine::Resource>, std::less<>>& LoadedObjects();
};

} // namespace QVFramework::Common::AssetDataObject
