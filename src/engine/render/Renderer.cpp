#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/VectorArt.h"
#include "engine/vector/VectorCache.h"

namespace engine {

namespace {

// Enable order is submission order, which breaks ties between equal sort keys.
std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

} // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>()
        .Field("_sortingLayer", &Renderer::_sortingLayer)
        .Field("_sortingOrder", &Renderer::_sortingOrder)
        .Field("_color", &Renderer::_color)
        .Field("_maskInteraction", &Renderer::_maskInteraction)
        .Field("_material", &Renderer::_materialAsset);
}

const Material* Renderer::CurrentMaterial() const {
    if (!_material && _materialAsset) _material = _materialAsset->Get();
    return _material.get();
}

Material& Renderer::OwnMaterial() {
    CurrentMaterial();
    if (!_ownsMaterial || !_material) {
        _material = _material ? std::make_shared<Material>(*_material) : nullptr;
        if (!_material) throw std::logic_error("renderer: no material to copy; set one first");
        _ownsMaterial = true;
    }
    return *_material;
}

std::span<Renderer* const> Renderer::Active() {
    return EnabledRenderers();
}

void Renderer::OnEnable() {
    EnabledRenderers().push_back(this);
}

void Renderer::OnDisable() {
    auto& list = EnabledRenderers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Renderer::ShowsOnlyInk(const RenderDevice& device) const {
    // The plain and grey shaders multiply the art by the tint and keep its alpha; the pattern brush multiplies its
    // patterns by the art's alpha, and keeps it where they are opaque, which the device tells apart.
    const Material* material = CurrentMaterial();
    const Shader* shader = material ? material->GetShader().get() : nullptr;
    return !shader || shader == device.BuiltinShader(BuiltinMaterial::Plain).get() ||
           shader == device.BuiltinShader(BuiltinMaterial::Grey).get() ||
           shader == device.BuiltinShader(BuiltinMaterial::PatternBrush).get();
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("_sprite", &SpriteRenderer::_asset)
        .Field("_flipX", &SpriteRenderer::_flipX)
        .Field("_flipY", &SpriteRenderer::_flipY);
}

Sprite SpriteRenderer::GetSprite() const {
    if (!_asset) return _sprite;
    std::optional<Sprite> current = _asset->Get();
    return current ? *current : Sprite{nullptr, {0, 0, 1, 1}, _asset->Area()};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Matrix4x4& world = GetTransform().LocalToWorld();
    Rect a = _asset ? _asset->Area() : _sprite.Area;
    if (_flipX) a = {-a.x - a.width, a.y, a.width, a.height};
    if (_flipY) a = {a.x, -a.y - a.height, a.width, a.height};
    Bounds bounds{world.MultiplyPoint3x4({a.x, a.y, 0}), {}};
    bounds.Encapsulate(world.MultiplyPoint3x4({a.x + a.width, a.y, 0}));
    bounds.Encapsulate(world.MultiplyPoint3x4({a.x, a.y + a.height, 0}));
    bounds.Encapsulate(world.MultiplyPoint3x4({a.x + a.width, a.y + a.height, 0}));
    return bounds;
}

void SpriteRenderer::Prepare(float) {
    if (_asset) _asset->Get();
}

void SpriteRenderer::Collect(DrawList& list, uint32_t group) const {
    // A sprite of code is used in place, as most are; an asset's is fetched.
    std::optional<Sprite> fetched;
    if (_asset) fetched = GetSprite();
    const Sprite& sprite = fetched ? *fetched : _sprite;
    if (!sprite.Page) return;
    const Matrix4x4& world = GetTransform().LocalToWorld();
    VectorArt* art = VectorArt::Current();
    const bool inkOnly = sprite.Coverage && art && ShowsOnlyInk(art->Device());
    // Opaque art under an opaque tint is drawn whole below, with a rim one texel wide.
    const bool opaque = sprite.Opaque && Color32::From(GetColor()).a == 255;
    const Matrix4x4 flip = Matrix4x4::Scale({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f, 1.0f});
    // The grey material would show the colour's luma instead.
    const std::shared_ptr<Material>& material = SharedMaterial();
    const bool plain =
        inkOnly && (!material || material->GetShader() == art->Device().BuiltinShader(BuiltinMaterial::Plain));
    if (plain && sprite.Coverage->Flat && !opaque) {
        // A flat picture (a shade) shows its one colour wherever its samples stay inside it: there it is drawn in
        // that colour without a texture, and only its rim reads the picture.
        if (_splitFrom != sprite.Coverage) {
            _splitFrom = sprite.Coverage;
            _inside.clear();
            _rim.clear();
            for (const VectorCoverage::Span& span : sprite.Coverage->Spans)
                (span.Opaque ? _inside : _rim).push_back(span);
        }
        const Color tint = GetColor(), flat = sprite.Coverage->Flat->ToColor();
        list.AddCoveredQuad(world * flip, sprite.Area, sprite.Uv, sprite.Width, sprite.Height, _inside,
                            {tint.r * flat.r, tint.g * flat.g, tint.b * flat.b, tint.a}, State(nullptr, group));
        list.AddCoveredQuad(world * flip, sprite.Area, sprite.Uv, sprite.Width, sprite.Height, _rim, tint,
                            State(sprite.Page.get(), group));
        return;
    }
    if (inkOnly && !sprite.Opaque) {
        // Stretched backdrops are mostly clear above their ink and opaque below it: a rasteriser pays for every pixel
        // covered, and more for every one blended.
        list.AddCoveredQuad(world * flip, sprite.Area, sprite.Uv, sprite.Width, sprite.Height, sprite.Coverage->Spans,
                            GetColor(), State(sprite.Page.get(), group));
        return;
    }
    Rect area = sprite.Area;
    if (_flipX) area = {-area.x - area.width, area.y, area.width, area.height};
    if (_flipY) area = {area.x, -area.y - area.height, area.width, area.height};
    Rect uv = sprite.Uv;
    // A flipped area runs the other way, so its texture coordinates do too.
    if (_flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (_flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    if (opaque) {
        const Vector2 texel(1.0f / static_cast<float>(sprite.Page->Width()),
                            1.0f / static_cast<float>(sprite.Page->Height()));
        list.AddOpaqueQuad(world, area, uv, texel, GetColor(), State(sprite.Page.get(), group));
        return;
    }
    list.AddQuad(world, area, uv, GetColor(), State(sprite.Page.get(), group));
}

} // namespace engine

ENGINE_REGISTER(engine::Renderer)
ENGINE_REGISTER(engine::SpriteRenderer)
