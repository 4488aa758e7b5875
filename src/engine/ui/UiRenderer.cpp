#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Projection.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorCache.h"

namespace engine {

struct UiRenderer::TextTexture {
    std::string text;
    TextStyle style;
    Vector2 box;
    int visible = -1;
    float density = 0.0f;
    std::shared_ptr<Texture> texture;
    // Where the image lies in the text's rectangle, local units.
    Rect area;
};

namespace {
struct ClipVertex {
    Vector3 position;
    Vector2 uv;
};

// Cuts a convex polygon to the inside of one edge of an axis-aligned rectangle (Sutherland and Hodgman).
std::vector<ClipVertex> ClipEdge(const std::vector<ClipVertex>& in, int axis, float limit, bool keepBelow) {
    std::vector<ClipVertex> out;
    auto inside = [&](const ClipVertex& v) {
        return keepBelow ? v.position[axis] <= limit : v.position[axis] >= limit;
    };
    for (size_t i = 0; i < in.size(); ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % in.size()];
        bool aIn = inside(a), bIn = inside(b);
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            out.push_back({Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t)});
        }
    }
    return out;
}

// A function that is linear across the plane: a.x * x + a.y * y + c.
struct Linear {
    Vector2 a;
    float c = 0.0f;
    float At(Vector3 p) const { return a.x * p.x + a.y * p.y + c; }
};

// Cuts a convex polygon along the line where `f` is 0 into the parts where it is at least and at most 0.
void Split(const std::vector<ClipVertex>& in, const Linear& f, std::vector<ClipVertex>& above,
           std::vector<ClipVertex>& below) {
    above.clear();
    below.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % in.size()];
        float fa = f.At(a.position), fb = f.At(b.position);
        (fa >= 0.0f ? above : below).push_back(a);
        if ((fa >= 0.0f) != (fb >= 0.0f)) {
            float t = fa / (fa - fb);
            ClipVertex cut{Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t)};
            above.push_back(cut);
            below.push_back(cut);
        }
    }
}

// Splits every piece along the line where `f` is 0, dropping what has no area left.
void SplitAll(std::vector<std::vector<ClipVertex>>& pieces, const Linear& f) {
    std::vector<std::vector<ClipVertex>> out;
    out.reserve(pieces.size() * 2);
    std::vector<ClipVertex> above, below;
    for (const auto& piece : pieces) {
        Split(piece, f, above, below);
        if (above.size() >= 3) out.push_back(above);
        if (below.size() >= 3) out.push_back(below);
    }
    pieces = std::move(out);
}

// The fade of a soft clip is the least of one ramp per soft edge (0 at the edge, 1 at its width inside), capped at 1.
// Cut along every line where a ramp reaches 1 or two ramps cross, that least is linear on each piece, so corner
// alphas interpolated across the triangles give the exact fade at every pixel.
void AddFaded(std::vector<ClipVertex>& polygon, const UiClip& clip, std::vector<MeshVertex>& vertices,
              std::vector<uint32_t>& indices) {
    const Rect& r = clip.rect;
    std::vector<Linear> ramps;
    if (clip.softMin.x > 0) ramps.push_back({{1 / clip.softMin.x, 0}, -r.x / clip.softMin.x});
    if (clip.softMax.x > 0) ramps.push_back({{-1 / clip.softMax.x, 0}, (r.x + r.width) / clip.softMax.x});
    if (clip.softMin.y > 0) ramps.push_back({{0, 1 / clip.softMin.y}, -r.y / clip.softMin.y});
    if (clip.softMax.y > 0) ramps.push_back({{0, -1 / clip.softMax.y}, (r.y + r.height) / clip.softMax.y});

    std::vector<std::vector<ClipVertex>> bands{std::move(polygon)};
    for (const Linear& ramp : ramps)
        SplitAll(bands, {ramp.a, ramp.c - 1.0f});
    std::vector<Linear> active;
    for (auto& band : bands) {
        // A band lies wholly on one side of every ramp's full line: the ramps below 1 at its centre are the live ones.
        Vector3 centre;
        for (const ClipVertex& v : band)
            centre = centre + v.position;
        centre = centre / static_cast<float>(band.size());
        active.clear();
        for (const Linear& ramp : ramps)
            if (ramp.At(centre) < 1.0f) active.push_back(ramp);
        std::vector<std::vector<ClipVertex>> pieces{std::move(band)};
        for (size_t i = 0; i < active.size(); ++i)
            for (size_t j = i + 1; j < active.size(); ++j)
                SplitAll(pieces, {active[i].a - active[j].a, active[i].c - active[j].c});
        for (const auto& piece : pieces) {
            auto first = static_cast<uint32_t>(vertices.size());
            for (const ClipVertex& v : piece) {
                float fade = 1.0f;
                for (const Linear& ramp : active)
                    fade = std::min(fade, ramp.At(v.position));
                auto alpha = static_cast<uint8_t>(std::lrint(std::clamp(fade, 0.0f, 1.0f) * 255.0f));
                vertices.push_back({v.position, {255, 255, 255, alpha}, v.uv});
            }
            for (uint32_t i = 1; i + 1 < piece.size(); ++i)
                indices.insert(indices.end(), {first, first + i, first + i + 1});
        }
    }
}

// Whether the part of a picture that a polygon's texture coordinates cover is wholly opaque, filtering included.
bool ShowsOpaque(const Sprite& sprite, const std::vector<ClipVertex>& polygon) {
    if (!sprite.PartCoverage || sprite.Width <= 0 || sprite.Height <= 0) return false;
    const Rect& r = sprite.RasterUv;
    if (r.width == 0.0f || r.height == 0.0f) return false;
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const ClipVertex& v : polygon) {
        // Across from the raster's left edge, and down from its top row.
        const float x = (v.uv.x - r.x) / r.width * float(sprite.Width);
        const float y = (1.0f - (v.uv.y - r.y) / r.height) * float(sprite.Height);
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return sprite.PartCoverage->Solid(int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)),
                                      int(std::ceil(bottom)));
}

void AddPolygon(DrawList& list, std::vector<ClipVertex> polygon, const std::optional<UiClip>& clip, Color tint,
                const DrawState& state, bool opaque) {
    if (clip) {
        const Rect& r = clip->rect;
        polygon = ClipEdge(polygon, 0, r.x, false);
        polygon = ClipEdge(polygon, 0, r.x + r.width, true);
        polygon = ClipEdge(polygon, 1, r.y, false);
        polygon = ClipEdge(polygon, 1, r.y + r.height, true);
    }
    if (polygon.size() < 3) return;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    if (clip && (clip->softMin != Vector2::Zero() || clip->softMax != Vector2::Zero())) {
        AddFaded(polygon, *clip, vertices, indices);
    } else {
        vertices.reserve(polygon.size());
        for (const ClipVertex& v : polygon)
            vertices.push_back({v.position, {255, 255, 255, 255}, v.uv});
        for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
            indices.insert(indices.end(), {0u, i, i + 1});
    }
    list.AddMesh(Matrix4x4::Identity(), vertices, indices, tint, state, opaque);
}
} // namespace

UiRenderer::UiRenderer(RenderDevice& device, std::function<std::pair<int, int>()> windowSize)
    : _device(device), _windowSize(std::move(windowSize)) {}

UiRenderer::~UiRenderer() {
    if (_hook >= 0) Runtime::RemoveHook(_hook);
}

void UiRenderer::Install() {
    if (_hook < 0)
        _hook = Runtime::AddHook(
            FramePhase::Draw, [this] { DrawFrame(); }, 100);
}

const UiRenderer::TextTexture* UiRenderer::TextureFor(const Text& text, float density) {
    std::unique_ptr<TextTexture>& cached = _texts[text.Id()];
    Vector2 box = text.Rect().GetRect().Size();
    if (cached && cached->text == text.Value() && cached->style == text.Style() && cached->box == box &&
        cached->visible == text.VisibleCharacters() && cached->density == density)
        return cached->texture ? cached.get() : nullptr;
    if (cached && cached->texture) _retired.push_back(std::move(cached->texture));
    cached = std::make_unique<TextTexture>();
    cached->text = text.Value();
    cached->style = text.Style();
    cached->box = box;
    cached->visible = text.VisibleCharacters();
    cached->density = density;
    TextImage image = text.Layout().Rasterize(density);
    if (image.Empty()) return nullptr;
    std::vector<Color32> pixels(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height));
    std::memcpy(pixels.data(), image.Pixels.data(), std::min(image.Pixels.size(), pixels.size() * sizeof(Color32)));
    cached->texture = std::make_shared<Texture>(image.Width, image.Height, pixels, AlphaForm::Premultiplied);
    Rect r = text.Rect().GetRect();
    float width = static_cast<float>(image.Width) / image.Density,
          height = static_cast<float>(image.Height) / image.Density;
    // Layout space runs down from the box's top left corner.
    cached->area = {r.x + image.Origin.x, r.y + r.height - image.Origin.y - height, width, height};
    return cached.get();
}

void UiRenderer::Collect(const UiDrawList& items, float density, DrawList& list) {
    DrawState state;
    state.Key = {SortingLayer::UI, items.sortOrder, 0};
    for (const UiDrawItem& item : items.items) {
        std::vector<ClipVertex> polygon;
        // Opaque parts go without blending, and hide what lies under them from the rasteriser.
        bool opaque = false;
        DrawState drawn = state;
        drawn.Material = item.material.get();
        if (item.kind == UiDrawItem::Kind::Text) {
            const Text* text = item.text.Get();
            if (!text) continue;
            const TextTexture* texture = TextureFor(*text, density);
            if (!texture) continue;
            drawn.Texture = texture->texture.get();
            const Matrix4x4& world = text->Rect().LocalToWorld();
            const Rect& a = texture->area;
            // Image rows run from the top, so v runs downwards.
            polygon = {{world.MultiplyPoint3x4({a.x, a.y, 0}), {0, 1}},
                       {world.MultiplyPoint3x4({a.x, a.y + a.height, 0}), {0, 0}},
                       {world.MultiplyPoint3x4({a.x + a.width, a.y + a.height, 0}), {1, 0}},
                       {world.MultiplyPoint3x4({a.x + a.width, a.y, 0}), {1, 1}}};
        } else if (item.texture) {
            drawn.Texture = item.texture.get();
            for (const UiVertex& corner : item.corners)
                polygon.push_back({corner.position, corner.uv});
            if (polygon[3].position == polygon[2].position) polygon.pop_back();
            opaque = item.texture->Opaque();
        } else {
            std::optional<Sprite> sprite = UiSprites::Find(item.sprite, density);
            if (sprite) drawn.Texture = sprite->Page.get();
            for (const UiVertex& corner : item.corners) {
                Vector2 uv = corner.uv;
                if (sprite) uv = {sprite->Uv.x + uv.x * sprite->Uv.width, sprite->Uv.y + uv.y * sprite->Uv.height};
                polygon.push_back({corner.position, uv});
            }
            // A triangle repeats its third corner.
            if (polygon[3].position == polygon[2].position) polygon.pop_back();
            opaque = sprite ? ShowsOpaque(*sprite, polygon) : true;
        }
        AddPolygon(list, std::move(polygon), item.clip, item.color, drawn, opaque);
    }
}

void UiRenderer::DrawFrame() {
    auto [width, height] = _windowSize();
    if (width <= 0 || height <= 0) return;
    // Texts of components that are gone are let go; the frame before, which may have shown them, is drawn.
    std::erase_if(_texts, [](const auto& entry) { return !FindObject(entry.first); });
    _retired.clear();
    size_t drawn = 0;
    for (Canvas* canvas : Canvas::Sorted()) {
        if (drawn == _items.size()) _items.emplace_back();
        UiDrawList& items = _items[drawn++];
        Runtime::Guard("drawing a canvas", [&] {
            canvas->BuildDrawList(items);
            _list.Clear();
            float scale = canvas->ScaleFactor();
            if (Camera* camera = canvas->GetCamera()) {
                PixelRegion viewport = ViewportPixels(camera->ViewportRect(), width, height);
                if (viewport.Width <= 0 || viewport.Height <= 0) return;
                float density = static_cast<float>(viewport.Height) / (2.0f * camera->OrthographicSize());
                Collect(items, density * canvas->Rect().LossyScale().y, _list);
                _device.Draw(_list, {camera->ViewProjection(static_cast<float>(viewport.Width) / viewport.Height),
                                     viewport, std::nullopt, nullptr});
            } else {
                Collect(items, scale, _list);
                Matrix4x4 pixels = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height),
                                                    -10000.0f, 10000.0f);
                _device.Draw(_list, {pixels, {0, 0, width, height}, std::nullopt, nullptr});
            }
        });
    }
    _items.resize(drawn);
}

} // namespace engine
