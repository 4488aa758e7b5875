#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/GlContext.h"

namespace engine {

class Texture;

/// A texture a material samples, with the scale and offset that its coordinates take (the "_ST" of the shader).
struct TextureProperty {
    std::shared_ptr<Texture> Value;
    Vector2 Scale = Vector2::One();
    Vector2 Offset = Vector2::Zero();
    friend bool operator==(const TextureProperty& a, const TextureProperty& b) {
        return a.Value == b.Value && a.Scale == b.Scale && a.Offset == b.Offset;
    }
};

using PropertyValue = std::variant<float, int, Vector4, Color, TextureProperty>;

/// A named value that a material hands its shader.
struct MaterialProperty {
    std::string Name;
    PropertyValue Value;
};

/// A linked GLSL ES 3 program with its uniforms by name and the defaults that new materials of it start from.
class Shader {
public:
    enum class UniformType : uint8_t { Float, Int, Vector2, Vector3, Vector4, Matrix4, Sampler, Other };
    struct Uniform {
        std::string Name;
        int Location = -1;
        UniformType Type = UniformType::Other;
        int Unit = -1; // the texture unit of a sampler; "_MainTex" always has unit 0
    };

    // Throws std::runtime_error with the compiler's or linker's log, naming the shader.
    Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
           std::vector<MaterialProperty> defaults = {});
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return _name; }
    uint32_t Handle() const { return _handle; }
    const Uniform* Find(std::string_view name) const;
    int Location(std::string_view name) const;
    std::span<const Uniform> Uniforms() const { return _uniforms; }
    std::span<const MaterialProperty> Defaults() const { return _defaults; }

private:
    std::string _name;
    uint32_t _handle = 0;
    uint64_t _context = GlContext::Current();
    std::vector<Uniform> _uniforms;
    std::vector<MaterialProperty> _defaults;
};

} // namespace engine
