#pragma once

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "framework/kernel/ResourceManager.h"

namespace QVFramework::Common::AssetDataObject {

/// Marks the references to assets by resource path.
class IAssetDataObject {
public:
    virtual ~IAssetDataObject() = default;
};

/// A reference to an asset by resource path, stored with the object that holds it and loaded through the resource
/// cache when asked for.
template <class T>
class AssetDataObject : public IAssetDataObject {
public:
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
    virtual std::string ResourcePath() const = 0;
    virtual void SetResourcePath(std::string path) = 0;

    // None for a blank path or a missing asset.
    std::shared_ptr<T> Asset() const { return ResourceManager::GetObject<T>(ResourcePath()); }
};

/// A reference to an entity template by resource path.
class TemplateDataObject : public AssetDataObject<engine::Template> {
public:
    static void Describe(engine::Type<TemplateDataObject>& type) {
        type.Field("_resourcePath", &TemplateDataObject::_resourcePath);
    }
    std::string ResourcePath() const override { return _resourcePath; }
    void SetResourcePath(std::string path) override { _resourcePath = std::move(path); }

private:
    std::string _resourcePath;
};

} // namespace QVFramework::Common::AssetDataObject
