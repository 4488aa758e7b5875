/*
 * Keeps a material's values in a list searched by name, which starts as a copy of the shader's
 * defaults, and takes a new content version when a value changes. Plain values are written through
 * Set, the parts of a texture property through TextureSlot, and the getters share one typed read
 * with a fallback.
 */
#include "engine/render/Material.h"

#include <stdexcept>

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : _shader(std::move(shader)), _name(std::move(name)) {
    // Must come before the lines below, which read the shader.
    if (!_shader) throw std::invalid_argument("material: no shader");
    _properties.assign(_shader->Defaults().begin(), _shader->Defaults().end());
    if (_name.empty()) _name = _shader->Name();
}

// Asks the shader, not the stored list: a name that Set appended on its own still gives false.
bool Material::HasProperty(std::string_view name) const {
    return _shader->Find(name) != nullptr;
}

// The pointer leads into the vector, so it holds only until a property is appended.
PropertyValue* Material::Find(std::string_view name) {
    for (MaterialProperty& property : _properties)
        if (property.Name == name) return &property.Value;
    return nullptr;
}

const PropertyValue* Material::Find(std::string_view name) const {
    return const_cast<Material*>(this)->Find(name);
}

// Values of different kinds compare unequal, so setting int 1 over float 1 replaces the value, and
// GetFloat then reads 0.
void Material::Set(std::string_view name, PropertyValue value) {
    PropertyValue* existing = Find(name);
    // Many set the same values every frame: the material then still shows what it showed.
    if (existing && *existing == value) return;
    _version = NextContentVersion();
    if (existing)
        *existing = std::move(value);
    else
        _properties.push_back({std::string(name), std::move(value)});
}

// A missing value, or one of another kind, becomes an empty texture property first, so the
// reference is valid.
TextureProperty& Material::TextureSlot(std::string_view name) {
    PropertyValue* value = Find(name);
    if (!value || !std::holds_alternative<TextureProperty>(*value)) {
        Set(name, TextureProperty{});
        // Set may have appended the property, so the earlier pointer cannot be used.
        value = Find(name);
    }
    return std::get<TextureProperty>(*value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    TextureProperty& slot = TextureSlot(name);
    // Compared by pointer, and before the move below empties the argument.
    if (slot.Value != texture) _version = NextContentVersion();
    slot.Value = std::move(texture);
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    TextureProperty& slot = TextureSlot(name);
    if (!(slot.Scale == scale)) _version = NextContentVersion();
    slot.Scale = scale;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    TextureProperty& slot = TextureSlot(name);
    if (!(slot.Offset == offset)) _version = NextContentVersion();
    slot.Offset = offset;
}

namespace {

template <typename T>
T Read(const PropertyValue* value, T fallback = {}) {
    // Kinds are not converted: an int read as a float gives the fallback.
    if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
    return fallback;
}

} // namespace

float Material::GetFloat(std::string_view name) const {
    return Read<float>(Find(name));
}
int Material::GetInt(std::string_view name) const {
    return Read<int>(Find(name));
}
Vector4 Material::GetVector(std::string_view name) const {
    return Read<Vector4>(Find(name));
}
Color Material::GetColor(std::string_view name) const {
    return Read<Color>(Find(name), Color::Clear());
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return Read<TextureProperty>(Find(name)).Value;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    return Read<TextureProperty>(Find(name)).Scale;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return Read<TextureProperty>(Find(name)).Offset;
}

} // namespace engine
