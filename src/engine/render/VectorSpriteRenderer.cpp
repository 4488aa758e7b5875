#include "engine/render/VectorSpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VectorArt.h"
#include "engine/vector/VectorMesh.h"
#include "engine/vector/VectorModifier.h"

namespace engine {

namespace {

constexpr float WorldPerUnit = 1.0f / VectorArt::UnitsPerWorldUnit;
// Densities a renderer keeps drawings for at once: one a camera that sees it, as a rule.
constexpr size_t KeptDrawings = 4;

// Whether two looks of a picture put ink in the same places: the same layers shown and the same shapes filled. Colours
// and opacities do not move the ink, so a recoloured look keeps the bounds measured on loading.
bool SameInk(const VectorLook& a, const VectorLook& b) {
    if (a.VisibilityHash() != b.VisibilityHash()) return false;
    auto fa = a.AllFills(), fb = b.AllFills();
    for (size_t i = 0; i < fa.size(); ++i)
        if (fa[i].has_value() != fb[i].has_value()) return false;
    return true;
}

Rect ToWorldUnits(Rect units) {
    return {units.x * WorldPerUnit, units.y * WorldPerUnit, units.width * WorldPerUnit, units.height * WorldPerUnit};
}

} // namespace

void VectorSpriteRenderer::Describe(Type<VectorSpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("_sprite", &VectorSpriteRenderer::_sprite)
        .Field("_flipX", &VectorSpriteRenderer::_flipX)
        .Field("_flipY", &VectorSpriteRenderer::_flipY)
        .Field("_useMesh", &VectorSpriteRenderer::_useMesh)
        .Method("Rebuild", &VectorSpriteRenderer::Rebuild)
        .Method("SetDirty", &VectorSpriteRenderer::SetDirty);
}

void VectorSpriteRenderer::SetSprite(Asset<VectorSprite> sprite) {
    _sprite = std::move(sprite);
    _dirty = true;
    OnGraphicsChanged.Raise();
}

void VectorSpriteRenderer::SetUseMesh(bool mesh) {
    _useMesh = mesh;
    _dirty = true;
}

void VectorSpriteRenderer::Rebuild() {
    BuildNow();
}

const std::optional<VectorLook>& VectorSpriteRenderer::Look() const {
    EnsureBuilt();
    return _look;
}

void VectorSpriteRenderer::EnsureBuilt() const {
    if (_dirty || _builtFor != _sprite.Get()) BuildNow();
}

void VectorSpriteRenderer::BuildNow() const {
    _dirty = false;
    _builtFor = _sprite.Get();
    _drawings.clear();
    _meshVertices.clear();
    _meshIndices.clear();
    if (!_sprite) {
        _look.reset();
        _ink = {};
        return;
    }
    const VectorImage& image = _sprite->Image();
    std::vector<VectorModifier*> modifiers;
    for (Component* component : GetEntity().AllComponents())
        if (auto* modifier = dynamic_cast<VectorModifier*>(component); modifier && component->Enabled())
            modifiers.push_back(modifier);
    _look = BuildLook(image, modifiers);
    // Measuring a look walks its geometry, so only a look that moves the ink is measured again.
    _ink = SameInk(*_look, image.AuthoredLook()) ? image.Bounds() : image.Bounds(*_look);
    if (_useMesh) {
        VectorMesh mesh = VectorMesh::Build(image, *_look);
        _meshVertices.reserve(mesh.Positions.size());
        for (size_t i = 0; i < mesh.Positions.size(); ++i)
            _meshVertices.push_back(
                {Vector3(mesh.Positions[i].x * WorldPerUnit, mesh.Positions[i].y * WorldPerUnit, 0.0f),
                 mesh.Colors[i],
                 {}});
        _meshIndices = std::move(mesh.Indices);
    }
}

Rect VectorSpriteRenderer::Flipped(Rect local) const {
    if (_flipX) local = {-local.x - local.width, local.y, local.width, local.height};
    if (_flipY) local = {local.x, -local.y - local.height, local.width, local.height};
    return local;
}

Rect VectorSpriteRenderer::LocalBounds() const {
    EnsureBuilt();
    return Flipped(ToWorldUnits(_ink));
}

Bounds VectorSpriteRenderer::WorldBounds() const {
    Rect a = LocalBounds();
    const Matrix4x4& world = GetTransform().LocalToWorld();
    Bounds bounds{world.MultiplyPoint3x4({a.x, a.y, 0}), {}};
    bounds.Encapsulate(world.MultiplyPoint3x4({a.x + a.width, a.y, 0}));
    bounds.Encapsulate(world.MultiplyPoint3x4({a.x, a.y + a.height, 0}));
    bounds.Encapsulate(world.MultiplyPoint3x4({a.x + a.width, a.y + a.height, 0}));
    return bounds;
}

float VectorSpriteRenderer::DensityFor(float pixelsPerUnit) const {
    VectorArt* art = VectorArt::Current();
    if (!art || !_sprite) return 0.0f;
    // A piece scaled up in the world needs as many more pixels to stay sharp.
    Vector3 scale = GetTransform().LossyScale();
    float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    return art->StepDensity(_sprite->Image(), pixelsPerUnit * grow * WorldPerUnit);
}

std::optional<VectorDrawing> VectorSpriteRenderer::DrawingAt(float density) const {
    VectorArt* art = VectorArt::Current();
    if (!art || density <= 0.0f || !_look) return std::nullopt;
    if (_artSerial != art->Serial()) _drawings.clear();
    _artSerial = art->Serial();
    auto kept = std::find_if(_drawings.begin(), _drawings.end(), [&](const auto& d) { return d.first == density; });
    if (kept != _drawings.end() && art->Cache().Holds(kept->second)) return kept->second;
    if (kept != _drawings.end()) _drawings.erase(kept);
    VectorDrawing drawing = art->Draw(_sprite->Image(), *_look, density);
    if (_drawings.size() >= KeptDrawings) _drawings.erase(_drawings.begin());
    _drawings.emplace_back(density, drawing);
    return drawing;
}

void VectorSpriteRenderer::Prepare(float pixelsPerUnit) {
    EnsureBuilt();
    if (_useMesh || !_sprite) return;
    float density = DensityFor(pixelsPerUnit);
    if (density <= 0.0f) return;
    VectorArt* art = VectorArt::Current();
    if (_artSerial != art->Serial()) _drawings.clear();
    _artSerial = art->Serial();
    auto kept = std::find_if(_drawings.begin(), _drawings.end(), [&](const auto& d) { return d.first == density; });
    if (kept != _drawings.end() && art->Cache().Holds(kept->second)) {
        // Asked again, so that the cache counts it as in use this frame.
        kept->second = art->Draw(_sprite->Image(), *_look, density);
        return;
    }
    DrawingAt(density);
}

bool VectorSpriteRenderer::IsOutline(const RenderDevice& device) const {
    const std::shared_ptr<Material>& material = SharedMaterial();
    return material && material->GetShader() == device.BuiltinShader(BuiltinMaterial::Outline);
}

void VectorSpriteRenderer::Collect(DrawList& list, uint32_t group) const {
    if (!_sprite) return;
    EnsureBuilt();
    const Matrix4x4& world = GetTransform().LocalToWorld();
    if (_useMesh) {
        if (_meshIndices.empty()) return;
        Matrix4x4 flip = Matrix4x4::Scale({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f, 1.0f});
        list.AddMesh(world * flip, _meshVertices, _meshIndices, GetColor(), State(nullptr, group));
        return;
    }
    VectorArt* art = VectorArt::Current();
    if (!art) return;
    std::optional<VectorDrawing> drawing = DrawingAt(DensityFor(PixelsPerUnit()));
    if (!drawing) return;
    std::optional<Sprite> sprite = art->SpriteOf(*drawing);
    if (!sprite || !sprite->Page) return;
    if (drawing->Coverage && ShowsOnlyInk(art->Device())) {
        // Pieces are mostly clear around their ink and often wholly opaque inside it: both matter to a rasteriser
        // that pays for every pixel it covers and more for every one it blends.
        Matrix4x4 flip = Matrix4x4::Scale({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f, 1.0f});
        list.AddCoveredQuad(world * flip, ToWorldUnits(sprite->Area), sprite->Uv, drawing->Width, drawing->Height,
                            drawing->Coverage->Spans, GetColor(), State(sprite->Page.get(), group));
        return;
    }
    if (drawing->Coverage && IsOutline(art->Device())) {
        // The ring takes nine samples a pixel: it is drawn only where it can show. Over the opaque inside, which it
        // leaves as it is, it keeps the art's alpha, so that goes without blending.
        const int reach = OutlineReach(*SharedMaterial());
        if (_grownFrom != drawing->Coverage || _grownReach != reach) {
            _grownFrom = drawing->Coverage;
            _grownReach = reach;
            _grownSpans = drawing->Coverage->Grown(reach, art->Cache().GetAtlas().Settings().Padding);
        }
        Matrix4x4 flip = Matrix4x4::Scale({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f, 1.0f});
        list.AddCoveredQuad(world * flip, ToWorldUnits(sprite->Area), sprite->Uv, drawing->Width, drawing->Height,
                            _grownSpans, GetColor(), State(sprite->Page.get(), group));
        return;
    }
    Rect area = Flipped(ToWorldUnits(sprite->Area));
    Rect uv = sprite->Uv;
    // A flipped area runs the other way, so its texture coordinates do too.
    if (_flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (_flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    list.AddQuad(world, area, uv, GetColor(), State(sprite->Page.get(), group));
}

} // namespace engine

ENGINE_REGISTER(engine::VectorSpriteRenderer)
