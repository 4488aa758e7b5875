/*
 * Reads a material from JSON, checks it against the built-in shader it names, and builds the real
 * material on demand. Load keeps only the shader's identifier and the checked values, so it
 * touches no device. Get makes the material through the current vector art's device and keeps it
 * until the art's serial differs. Content errors carry the source's name and, for a bad value, its
 * place in the document.
 */
#include "engine/render/MaterialAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/core/Errors.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VectorArt.h"

namespace engine {
namespace {

// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool Installed = [] {
    Resources::RegisterLoader(typeid(MaterialAsset), "json", [](std::string_view path) -> std::shared_ptr<Resource> {
        return MaterialAsset::Load(path);
    });
    return true;
}();

// Whole numbers pass as well, so 1 reads as 1.0; strings and booleans are refused.
float Number(const nlohmann::json& value, const std::string& where) {
    if (!value.is_number()) throw ContentError(fmt::format("{}: a number is wanted", where));
    return value.get<float>();
}

// A value of the same kind as the shader's default for it.
PropertyValue Read(const nlohmann::json& value, const PropertyValue& kind, const std::string& where) {
    if (std::holds_alternative<float>(kind)) return Number(value, where);
    if (std::holds_alternative<int>(kind)) {
        // The test is on how the number is written: 2 passes, 2.0 does not.
        if (!value.is_number_integer()) throw ContentError(fmt::format("{}: a whole number is wanted", where));
        return value.get<int>();
    }
    if (std::holds_alternative<TextureProperty>(kind))
        throw ContentError(fmt::format("{}: textures are given to materials by code", where));
    // What remains is a colour or a vector of four; only a colour may be a hex string or leave out
    // its fourth number.
    bool colour = std::holds_alternative<Color>(kind);
    if (colour && value.is_string()) {
        if (auto parsed = Color::FromHex(value.get<std::string>())) return *parsed;
        throw ContentError(fmt::format("{}: \"{}\" is not a colour", where, value.get<std::string>()));
    }
    if (!value.is_array() || value.size() < (colour ? 3u : 4u) || value.size() > 4)
        throw ContentError(
            fmt::format("{}: {} is wanted", where, colour ? "a colour (\"#RRGGBB\" or 3 or 4 numbers)" : "4 numbers"));
    // The last entry is the default alpha: the colour [1, 0.5, 0] becomes (1, 0.5, 0, 1). A vector
    // overwrites all four.
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i)
        v[i] = Number(value[i], fmt::format("{}/{}", where, i));
    if (colour) return Color{v[0], v[1], v[2], v[3]};
    return Vector4(v[0], v[1], v[2], v[3]);
}

} // namespace

void MaterialAsset::Describe(Type<MaterialAsset>&) {}

std::shared_ptr<MaterialAsset> MaterialAsset::Load(std::string_view resourcePath) {
    std::string source = Content::DisplayName(resourcePath, "json");
    nlohmann::json document;
    try {
        // The last two arguments make the parser throw on bad input and skip comments in the file.
        document = nlohmann::json::parse(Content::ReadText(resourcePath, "json"), nullptr, true, true);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }
    if (!document.is_object()) throw ContentError(fmt::format("{}: a material is an object", source));
    auto asset = std::make_shared<MaterialAsset>();
    // Refusing other keys turns a misspelt "properties" into an error instead of a material that
    // silently ignores it.
    for (const auto& [key, value] : document.items())
        if (key != "shader" && key != "properties")
            throw ContentError(fmt::format("{}: /{}: a material has only a shader and properties", source, key));
    auto shader = document.find("shader");
    if (shader == document.end() || !shader->is_string())
        throw ContentError(fmt::format("{}: /shader: the name of a shader is wanted", source));
    auto builtin = FindBuiltinMaterial(shader->get<std::string>());
    if (!builtin)
        throw ContentError(fmt::format("{}: /shader: no shader is called \"{}\"", source, shader->get<std::string>()));
    asset->_shader = *builtin;
    // The defaults serve twice: their names say which properties are allowed, and their values say
    // which kind each must be. Only properties named in the file are stored.
    std::vector<MaterialProperty> defaults = BuiltinDefaults(*builtin);
    if (auto properties = document.find("properties"); properties != document.end()) {
        if (!properties->is_object()) throw ContentError(fmt::format("{}: /properties: an object is wanted", source));
        for (const auto& [name, value] : properties->items()) {
            std::string where = fmt::format("{}: /properties/{}", source, name);
            auto known = std::find_if(defaults.begin(), defaults.end(),
                                      [&](const MaterialProperty& p) { return p.Name == name; });
            if (known == defaults.end())
                throw ContentError(fmt::format("{}: {} has no such property", where, shader->get<std::string>()));
            asset->_properties.push_back({name, Read(value, known->Value, where)});
        }
    }
    ResourceAccess::SetPath(*asset, std::string(resourcePath));
    return asset;
}

// Returns null while there is no current vector art. Callers share the one material, so a value
// set on it shows for all of them until it is rebuilt.
std::shared_ptr<Material> MaterialAsset::Get() const {
    VectorArt* art = VectorArt::Current();
    if (!art) return nullptr;
    // The serial tells whether the kept material was made under the art that is current now.
    if (_material && _artSerial == art->Serial()) return _material;
    _artSerial = art->Serial();
    auto material = std::make_shared<Material>(art->Device().CreateMaterial(_shader));
    material->SetName(ResourcePath());
    // The stored kind picks the setter at compile time. Texture properties have no branch, as Read
    // refuses them during loading.
    for (const MaterialProperty& property : _properties)
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, float>) material->SetFloat(property.Name, value);
                if constexpr (std::is_same_v<T, int>) material->SetInt(property.Name, value);
                if constexpr (std::is_same_v<T, Vector4>) material->SetVector(property.Name, value);
                if constexpr (std::is_same_v<T, Color>) material->SetColor(property.Name, value);
            },
            property.Value);
    _material = std::move(material);
    return _material;
}

} // namespace engine

ENGINE_REGISTER(engine::MaterialAsset)
