#include "engine/render/BuiltinShaders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Material.h"

namespace engine {

namespace {

constexpr std::string_view Vertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 _ViewProjection;
uniform float _Depth;
out vec2 vUv;
out vec4 vColor;
out vec2 vWorld;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vWorld = aPosition;
    gl_Position = _ViewProjection * vec4(aPosition, 0.0, 1.0);
    // The draw's place in the order, for the depth test that spares hidden pixels; the plane is flat anyway.
    gl_Position.z = _Depth * gl_Position.w;
}
)";

// Textures hold premultiplied colour, so every stage returns premultiplied colour too.
constexpr std::string_view Header = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vWorld;
out vec4 fragColor;
uniform sampler2D _MainTex;
)";

constexpr std::string_view Plain = R"(
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
)";

constexpr std::string_view Grey = R"(
void main() {
    vec4 c = texture(_MainTex, vUv);
    float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(luma), c.a) * vColor;
}
)";

// Pencil lines where alpha or brightness changes, over a faint wash of the line colour.
constexpr std::string_view Sketch = R"(
uniform vec4 _MainTex_TexelSize;
uniform vec4 _LineColor;
uniform float _LineWidth;
uniform float _FillAmount;
float Ink(vec2 uv) {
    vec4 c = texture(_MainTex, uv);
    return c.a * 0.6 + dot(c.rgb, vec3(0.299, 0.587, 0.114)) * 0.4;
}
void main() {
    vec2 d = _MainTex_TexelSize.xy * _LineWidth;
    float gx = Ink(vUv + vec2(d.x, 0.0)) - Ink(vUv - vec2(d.x, 0.0));
    float gy = Ink(vUv + vec2(0.0, d.y)) - Ink(vUv - vec2(0.0, d.y));
    float edge = clamp(length(vec2(gx, gy)) * 2.0, 0.0, 1.0);
    float alpha = texture(_MainTex, vUv).a;
    float amount = max(edge, alpha * _FillAmount) * _LineColor.a;
    fragColor = vec4(_LineColor.rgb, 1.0) * amount * vColor;
}
)";

// The sprite over a ring of its own alpha grown by `_OutlinePixelWidth` texels, at most WIDEST_OUTLINE: the atlas pads
// its pictures for no more.
constexpr std::string_view Outline = R"(
uniform vec4 _MainTex_TexelSize;
uniform vec4 _OutlineColor;
uniform int _OutlinePixelWidth;
void main() {
    vec4 c = texture(_MainTex, vUv);
    vec2 d = _MainTex_TexelSize.xy * float(clamp(_OutlinePixelWidth, 0, WIDEST_OUTLINE));
    float grown = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.78539816;
        grown = max(grown, texture(_MainTex, vUv + vec2(cos(angle), sin(angle)) * d).a);
    }
    vec4 ring = vec4(_OutlineColor.rgb * _OutlineColor.a, _OutlineColor.a) * grown;
    fragColor = (c + ring * (1.0 - c.a)) * vColor;
}
)";

// The outline where the art is wholly opaque, as every pixel there samples it: the ring lies under the art and adds
// nothing, so only the art's own sample is taken. The sum is the outline's, so that the result is too.
constexpr std::string_view OutlineInside = R"(
uniform vec4 _OutlineColor;
void main() {
    vec4 c = texture(_MainTex, vUv);
    vec4 ring = vec4(_OutlineColor.rgb * _OutlineColor.a, _OutlineColor.a);
    fragColor = (c + ring * (1.0 - c.a)) * vColor;
}
)";

// Shows `_PaintingTex` instead of `_PaintedTex` inside `_Radius` (a share of the viewport's height) around the brush
// at `_PainterParams.xy` (viewport fractions), and where the brush stamp of size `_PainterParams.z` marks it. Both
// patterns repeat in world space (their scale is repeats per world unit), so neighbouring surfaces and atlas sprites
// line up; the sprite's own texture only gives the shape.
constexpr std::string_view PatternBrush = R"(
uniform sampler2D _PaintedTex;
uniform sampler2D _PaintingTex;
uniform sampler2D _PainterTex;
uniform vec4 _PaintedTex_ST;
uniform vec4 _PaintingTex_ST;
uniform vec4 _PainterParams;
uniform vec4 _Viewport;
uniform float _Radius;
uniform float _PainterIntensity;
uniform float _HeightScale;
void main() {
    vec2 screen = (gl_FragCoord.xy - _Viewport.xy) / _Viewport.zw;
    vec2 local = (screen - _PainterParams.xy) * vec2(_Viewport.z / _Viewport.w, _HeightScale);
    float inside = length(local) < _Radius ? 1.0 : 0.0;
    vec2 stamp = local / max(_PainterParams.z, 0.0001) * 0.5 + 0.5;
    float brush = 0.0;
    if (all(greaterThanEqual(stamp, vec2(0.0))) && all(lessThanEqual(stamp, vec2(1.0))))
        brush = texture(_PainterTex, stamp).a * _PainterIntensity;
    float reveal = clamp(max(inside, brush), 0.0, 1.0);
    vec4 painted = texture(_PaintedTex, vWorld * _PaintedTex_ST.xy + _PaintedTex_ST.zw);
    vec4 painting = texture(_PaintingTex, vWorld * _PaintingTex_ST.xy + _PaintingTex_ST.zw);
    fragColor = mix(painted, painting, reveal) * texture(_MainTex, vUv).a * vColor;
}
)";

// The pattern brush with no brush near (no radius, no stamp): all it shows is the painted pattern, so the painting one
// and the stamp are not sampled. The sum is the brush's, so that the result is too.
constexpr std::string_view PatternPainted = R"(
uniform sampler2D _PaintedTex;
uniform vec4 _PaintedTex_ST;
void main() {
    vec4 painted = texture(_PaintedTex, vWorld * _PaintedTex_ST.xy + _PaintedTex_ST.zw);
    fragColor = painted * texture(_MainTex, vUv).a * vColor;
}
)";

// The plain shader over the plain white texture, without sampling it.
constexpr std::string_view Untextured = R"(
void main() {
    fragColor = vColor;
}
)";

constexpr std::string_view Mask = R"(
uniform float _Cutoff;
void main() {
    if (texture(_MainTex, vUv).a <= _Cutoff) discard;
    fragColor = vec4(0.0);
}
)";

std::shared_ptr<Shader> Make(std::string name, std::string_view body, std::vector<MaterialProperty> defaults = {}) {
    std::string fragment = std::string(Header) + std::string(body);
    return std::make_shared<Shader>(std::move(name), Vertex, fragment, std::move(defaults));
}

// The outline and ink brown of the game's look.
constexpr Color Ink = {0x5B / 255.0f, 0x40 / 255.0f, 0x34 / 255.0f, 1.0f};

} // namespace

std::string_view SpriteVertexSource() {
    return Vertex;
}

std::string_view BuiltinName(BuiltinMaterial material) {
    switch (material) {
    case BuiltinMaterial::Plain: return "Plain";
    case BuiltinMaterial::Grey: return "Grey";
    case BuiltinMaterial::Sketch: return "Sketch";
    case BuiltinMaterial::Outline: return "Outline";
    case BuiltinMaterial::PatternBrush: return "PatternBrush";
    }
    return "Plain";
}

std::optional<BuiltinMaterial> FindBuiltinMaterial(std::string_view name) {
    for (auto material : {BuiltinMaterial::Plain, BuiltinMaterial::Grey, BuiltinMaterial::Sketch,
                          BuiltinMaterial::Outline, BuiltinMaterial::PatternBrush})
        if (BuiltinName(material) == name) return material;
    return std::nullopt;
}

std::vector<MaterialProperty> BuiltinDefaults(BuiltinMaterial material) {
    switch (material) {
    case BuiltinMaterial::Plain:
    case BuiltinMaterial::Grey: return {};
    case BuiltinMaterial::Sketch: return {{"_LineColor", Ink}, {"_LineWidth", 1.0f}, {"_FillAmount", 0.15f}};
    case BuiltinMaterial::Outline: return {{"_OutlineColor", Ink}, {"_OutlinePixelWidth", 4}};
    case BuiltinMaterial::PatternBrush:
        return {{"_PaintedTex", TextureProperty{}},
                {"_PaintingTex", TextureProperty{}},
                {"_PainterTex", TextureProperty{}},
                {"_PainterParams", Vector4(0.5f, 0.5f, 0.1f, 0.0f)},
                {"_Radius", 0.0f},
                {"_PainterIntensity", 0.0f},
                {"_HeightScale", 1.0f}};
    }
    return {};
}

int OutlineReach(const Material& material) {
    // The width may be set as either kind; the shader reads an integer. A bilinear sample reads one texel further,
    // and the pixel's own sample lies up to one more from a texel's centre.
    const float width = std::max(float(material.GetInt("_OutlinePixelWidth")), material.GetFloat("_OutlinePixelWidth"));
    return int(std::ceil(std::max(width, 0.0f))) + 2;
}

std::shared_ptr<Shader> CompileBuiltinShader(BuiltinMaterial material) {
    std::string_view body = Plain;
    switch (material) {
    case BuiltinMaterial::Plain: body = Plain; break;
    case BuiltinMaterial::Grey: body = Grey; break;
    case BuiltinMaterial::Sketch: body = Sketch; break;
    case BuiltinMaterial::Outline:
        return Make(std::string(BuiltinName(material)),
                    "#define WIDEST_OUTLINE " + std::to_string(WidestOutlinePixels) + "\n" + std::string(Outline),
                    BuiltinDefaults(material));
    case BuiltinMaterial::PatternBrush: body = PatternBrush; break;
    }
    return Make(std::string(BuiltinName(material)), body, BuiltinDefaults(material));
}

std::shared_ptr<Shader> CompileOutlineInsideShader() {
    return Make("OutlineInside", OutlineInside, BuiltinDefaults(BuiltinMaterial::Outline));
}

std::shared_ptr<Shader> CompilePatternPaintedShader() {
    return Make("PatternPainted", PatternPainted, BuiltinDefaults(BuiltinMaterial::PatternBrush));
}

bool PatternBrushIsAway(const Material& material) {
    return material.GetFloat("_Radius") <= 0.0f && material.GetFloat("_PainterIntensity") <= 0.0f;
}

std::shared_ptr<Shader> CompileUntexturedShader() {
    return Make("Untextured", Untextured);
}

std::shared_ptr<Shader> CompileMaskShader() {
    return Make("SpriteMask", Mask, {{"_Cutoff", 0.0f}});
}

} // namespace engine
