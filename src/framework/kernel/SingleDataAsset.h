#pragma once

#include <memory>
#include <type_traits>

#include "engine/assets/Resources.h"
#include "framework/kernel/SettingsProviders.h"

namespace JX::FromBrel::Utils {

/// A data asset that is loaded once, by the path its provider gives, and initialised. T derives from
/// SingleDataAsset<T, TPathProvider>.
template <class T, class TPathProvider = DefaultResourcePathProvider<T>>
class SingleDataAsset : public engine::DataAsset {
public:
    // Data assets live in this content folder; the provider names the rest of the path.
    static constexpr const char* DataAssetFolder = "tables/";

    // Loads on first use; a missing asset throws and nothing is cached, so the next use tries again.
    static T& Instance() {
        if (!_instance) _instance = LoadResource();
        return *_instance;
    }

    static void TryPreloadInstance() {
        if (!_instance) _instance = LoadResource();
    }

    // Uninitialises and forgets the asset; the asset store keeps it while others hold it.
    static void DestroySingleton() {
        if (_instance) _instance->Uninitialize();
        _instance.reset();
    }

    static std::shared_ptr<T> LoadResource() {
        TPathProvider provider;
        std::shared_ptr<T> asset = engine::Resources::Load<T>(DataAssetFolder + provider.Path());
        if (!asset) throw engine::ContentError("\"" + provider.Path() + "\" is not a " + TypeNameOf<T>());
        asset->Initialize();
        return asset;
    }

    virtual void Initialize() {}
    virtual void Uninitialize() {}

private:
    // The singleton holds the asset: the engine's store keeps assets only while someone does.
    static inline std::shared_ptr<T> _instance;
};

} // namespace JX::FromBrel::Utils
