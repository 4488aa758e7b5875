#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"

namespace engine {

/// A material that content names: content/materials/<name>.json gives a built-in shader by name and the values of
/// its properties. Loading checks both without a GPU; renderers that name it share one material made from it.
class MaterialAsset : public Resource {
public:
    static void Describe(Type<MaterialAsset>& type);
    static std::shared_ptr<MaterialAsset> Load(std::string_view resourcePath);

    BuiltinMaterial Shader() const { return _shader; }
    std::span<const MaterialProperty> Properties() const { return _properties; }
    // The shared material, made on first use on the installed device (and again for a later install); null while
    // vector drawing is not installed.
    std::shared_ptr<Material> Get() const;

private:
    BuiltinMaterial _shader = BuiltinMaterial::Plain;
    std::vector<MaterialProperty> _properties;
    mutable std::shared_ptr<Material> _material;
    mutable uint64_t _artSerial = 0;
};

} // namespace engine
