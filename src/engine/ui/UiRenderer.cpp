#include "engine/ui/UiRenderer.h"

#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Projection.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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

void AddPolygon(DrawList& list, std::vector<ClipVertex> polygon, const std::optional<UiClip>& clip, Color tint,
                const DrawState& state) {
    if (clip) {
        const Rect& r = clip->rect;
        polygon = ClipEdge(polygon, 0, r.x, false);
        polygon = ClipEdge(polygon, 0, r.x + r.width, true);
        polygon = ClipEdge(polygon, 1, r.y, false);
        polygon = ClipEdge(polygon, 1, r.y + r.height, true);
    }
    if (polygon.size() < 3) return;
    std::vector<MeshVertex> vertices;
    vertices.reserve(polygon.size());
    for (const ClipVertex& v : polygon)
        vertices.push_back({v.position, {255, 255, 255, 255}, v.uv});
    std::vector<uint32_t> indices;
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
        indices.insert(indices.end(), {0u, i, i + 1});
    list.AddMesh(Matrix4x4::Identity(), vertices, indices, tint, state);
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
        DrawState drawn = state;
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
        }
        AddPolygon(list, std::move(polygon), item.clip, item.color, drawn);
    }
}

void UiRenderer::DrawFrame() {
    auto [width, height] = _windowSize();
    if (width <= 0 || height <= 0) return;
    // Texts of components that are gone are let go.
    std::erase_if(_texts, [](const auto& entry) { return !FindObject(entry.first); });
    for (Canvas* canvas : Canvas::Sorted()) {
        Runtime::Guard("drawing a canvas", [&] {
            canvas->BuildDrawList(_items);
            _list.Clear();
            float scale = canvas->ScaleFactor();
            if (Camera* camera = canvas->GetCamera()) {
                PixelRegion viewport = ViewportPixels(camera->ViewportRect(), width, height);
                if (viewport.Width <= 0 || viewport.Height <= 0) return;
                float density = static_cast<float>(viewport.Height) / (2.0f * camera->OrthographicSize());
                Collect(_items, density * canvas->Rect().LossyScale().y, _list);
                _device.Draw(_list, {camera->ViewProjection(static_cast<float>(viewport.Width) / viewport.Height),
                                     viewport, std::nullopt, nullptr});
            } else {
                Collect(_items, scale, _list);
                Matrix4x4 pixels = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height),
                                                    -10000.0f, 10000.0f);
                _device.Draw(_list, {pixels, {0, 0, width, height}, std::nullopt, nullptr});
            }
        });
    }
}

} // namespace engine
