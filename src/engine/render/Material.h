#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ContentVersion.h"
#include "engine/render/Shader.h"

namespace engine {

/// A shader with its named properties. Copying gives an independent material, as each renderer takes its own.
class Material {
public:
    // Starts from the shader's defaults.
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});

    const std::shared_ptr<const Shader>& GetShader() const { return _shader; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Whether the shader reads a property of that name.
    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    // A value of another kind, or none set, reads as the kind's zero (a texture scale as one).
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    std::span<const MaterialProperty> Properties() const { return _properties; }
    // Moves whenever a property is set; a copy keeps it, as it shows the same. The textures' own changes are theirs.
    uint64_t Version() const { return _version; }

private:
    PropertyValue* Find(std::string_view name);
    const PropertyValue* Find(std::string_view name) const;
    void Set(std::string_view name, PropertyValue value);
    TextureProperty& TextureSlot(std::string_view name);

    std::shared_ptr<const Shader> _shader;
    std::string _name;
    std::vector<MaterialProperty> _properties;
    uint64_t _version = NextContentVersion();
};

} // namespace engine
