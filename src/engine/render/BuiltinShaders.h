#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

// The widest ring the outline shader draws, in texels; a wider `_OutlinePixelWidth` draws this wide. Its bilinear
// samples reach one texel further, into the atlas's padding (see VectorArtSettings).
constexpr int WidestOutlinePixels = 9;

/// The engine's own materials.
enum class BuiltinMaterial : uint8_t { Plain, Grey, Sketch, Outline, PatternBrush };

// The vertex stage every sprite shader shares. A custom shader (a UI soft mask, say) starts from it and reads
// `vUv`, `vColor` (premultiplied tint) and `vWorld`; uniforms `_ViewProjection`, `_Viewport` (x, y, width, height in
// pixels) and `_MainTex_TexelSize` (1/w, 1/h, w, h) are set by the device when declared.
std::string_view SpriteVertexSource();

// The name content gives a built-in material by ("Outline"), and back.
std::string_view BuiltinName(BuiltinMaterial material);
std::optional<BuiltinMaterial> FindBuiltinMaterial(std::string_view name);
// The properties a built-in shader reads, with their defaults; known without a context, for content checks.
std::vector<MaterialProperty> BuiltinDefaults(BuiltinMaterial material);

class Material;
// How many texels past a picture's ink a material of the outline shader can draw, its filtering included: its ring
// reaches `_OutlinePixelWidth` texels out. Where the art is wholly opaque it shows the art as the plain shader does.
int OutlineReach(const Material& material);

// Compiles one of the built-in shaders with its property defaults. Needs a current context.
std::shared_ptr<Shader> CompileBuiltinShader(BuiltinMaterial material);

// The outline's shader for the parts of a picture that are wholly opaque, where its ring cannot show: one sample a
// pixel instead of nine, and the same colour. Reads the outline's properties.
std::shared_ptr<Shader> CompileOutlineInsideShader();

// The pattern brush's shader where no brush is near, as `PatternBrushIsAway` tells: the painted pattern alone, and the
// same colour as the brush's there. Reads the brush's properties.
std::shared_ptr<Shader> CompilePatternPaintedShader();
// Whether a pattern brush material reveals the painting pattern nowhere: no radius round the brush and no stamp.
bool PatternBrushIsAway(const Material& material);

// Writes the stencil where the texture's alpha exceeds `_Cutoff`; colour writes are off meanwhile.
std::shared_ptr<Shader> CompileMaskShader();
// Shows the vertex colour alone: the default material's look for draws that name no texture.
std::shared_ptr<Shader> CompileUntexturedShader();

} // namespace engine
