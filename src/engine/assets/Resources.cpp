/*
 * Turns resource paths into shared assets, building one when no live copy is cached. A load tries
 * the weak cache, then the loader registered for exactly that C++ type, and otherwise reads a data
 * asset from a JSON table. The cache keeps no asset alive, so one is built again after its last
 * holder lets go.
 */
#include "engine/assets/Resources.h"

#include <map>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Json.h"

namespace engine {

namespace {
struct ResourceState {
    struct Kind {
        std::string extension;
        Resources::Loader loader;
    };
    std::map<std::type_index, Kind> loaders;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Resource>> cache;
};
ResourceState& State() {
    static ResourceState state;
    return state;
}

// Tables: content/<path>.json holding the fields of a data asset, optionally naming a subclass in "type".
std::shared_ptr<Resource> LoadTable(const TypeInfo& wanted, std::string_view path) {
    std::string source = Content::DisplayName(path, "json");
    auto document = Json::Parse(Content::ReadText(path, "json"), source);
    std::unique_ptr<Reader> reader = Json::OpenReader(document, source);
    const TypeInfo* type = &wanted;
    if (auto named = reader->PeekMember("type")) {
        type = Registry::Find(*named);
        // The lines below rely on Fail not returning, since type may be null here.
        if (!type || !type->IsDataAsset()) reader->Fail(fmt::format("\"{}\" is no kind of {}", *named, wanted.Name()));
    }
    std::unique_ptr<Object> object = type->CreateObject();
    if (!wanted.IsInstance(*object)) reader->Fail(fmt::format("\"{}\" is no kind of {}", type->Name(), wanted.Name()));
    auto* asset = dynamic_cast<DataAsset*>(object.get());
    reader->BeginObject();
    std::string key;
    while (reader->NextKey(key)) {
        // The member was already used to choose the class and is no field, so it is skipped before
        // the check that rejects unknown names.
        if (key == "type") {
            reader->Skip();
            continue;
        }
        if (!type->ReadField(*reader, key, type->FromObject(asset)))
            reader->Fail(fmt::format("{} has no such field", type->ShortName()));
    }
    reader->EndObject();
    // Until here the unique_ptr destroys the half-read object if a field fails; now ownership
    // passes to the shared pointer.
    object.release();
    std::shared_ptr<DataAsset> shared(asset);
    // The path is set before OnLoaded so that its checks can name the asset.
    ResourceAccess::SetPath(*shared, std::string(path));
    asset->OnLoaded();
    return shared;
}
} // namespace

void DataAsset::Describe(Type<DataAsset>&) {}

void Resources::RegisterLoader(std::type_index type, std::string extension, Loader loader) {
    State().loaders[type] = {std::move(extension), std::move(loader)};
}

std::shared_ptr<Resource> Resources::LoadAs(std::type_index type, std::string_view resourcePath) {
    ResourceState& state = State();
    // The requested type is part of the key, so one path loaded as a base and as a derived type
    // gives two separate assets.
    auto key = std::make_pair(type, std::string(resourcePath));
    if (auto found = state.cache.find(key); found != state.cache.end())
        if (auto live = found->second.lock()) return live;
    std::shared_ptr<Resource> loaded;
    if (auto loader = state.loaders.find(type); loader != state.loaders.end()) {
        loaded = loader->second.loader(resourcePath);
    } else {
        const TypeInfo& info = Registry::Entry(type);
        if (!info.IsDataAsset())
            throw ContentError(fmt::format("No loader makes a {} from \"{}\"", info.Name(), resourcePath));
        loaded = LoadTable(info, resourcePath);
    }
    if (!loaded) throw ContentError(fmt::format("\"{}\" could not be loaded", resourcePath));
    // A loader may set a path of its own; only an empty one is filled in.
    if (loaded->ResourcePath().empty()) ResourceAccess::SetPath(*loaded, std::string(resourcePath));
    // Reached only on success, so a failed load is tried afresh next time.
    state.cache[key] = loaded;
    return loaded;
}

// Asks the index alone and opens nothing, so a broken file still counts as existing.
bool Resources::Exists(std::type_index type, std::string_view resourcePath) {
    auto& loaders = State().loaders;
    auto loader = loaders.find(type);
    return Content::Find(resourcePath, loader != loaders.end() ? loader->second.extension : "json").has_value();
}

void Resources::UnloadUnused() {
    std::erase_if(State().cache, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace engine

ENGINE_REGISTER(engine::DataAsset)
