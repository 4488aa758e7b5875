#include "engine/render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiDraw.h"
#include "engine/vector/VectorSprite.h"

namespace engine {

namespace {

std::unique_ptr<VectorArt>& Installed() {
    static std::unique_ptr<VectorArt> art;
    return art;
}

uint64_t NextSerial = 0;

} // namespace

VectorArt::VectorArt(RenderDevice& device, VectorArtSettings settings)
    : _device(device), _serial(++NextSerial), _cache(settings.Atlas, settings.ByteBudget, &_textures) {
    // Pages that a repack dropped may still be named by this frame's lists until the drawing is done.
    _hook = Runtime::AddHook(FramePhase::EndOfFrame, [this] { _textures.ReleaseRetired(); });
    // Lists handed over for the window and not yet drawn may show pictures where they were.
    _textures.BeforeTakingAway = [this] { _device.DrawWindowStepsNow(); };
}

VectorArt::~VectorArt() {
    if (_hook >= 0) Runtime::RemoveHook(_hook);
}

VectorArt* VectorArt::Current() {
    return Installed().get();
}

float VectorArt::StepDensity(const VectorImage& image, float density) const {
    if (!(density > 0.0f) || !std::isfinite(density)) return 0.0f;
    constexpr float StepsPerOctave = 4.0f;
    // A hair of slack, so a density that is already a step stays that step.
    float stepped = std::exp2(std::ceil(std::log2(density) * StepsPerOctave - 1e-3f) / StepsPerOctave);
    const AtlasSettings& atlas = _cache.GetAtlas().Settings();
    float side = std::max(image.Size().x, image.Size().y);
    float largest = float(atlas.PageSize - 2 * atlas.Padding) / side;
    return std::clamp(stepped, 1.0f / 64.0f, largest);
}

VectorDrawing VectorArt::Draw(const VectorImage& image, const VectorLook& look, float density) {
    return _cache.Get(image, look, density);
}

std::optional<Sprite> VectorArt::SpriteOf(const VectorDrawing& drawing) {
    if (!_cache.Holds(drawing)) return std::nullopt;
    AtlasPlacement placement = _cache.Placement(drawing);
    Rect uv = placement.Uv;
    // Page rows run from the top: the picture's bottom row is the far end of its uv rectangle.
    return Sprite{_textures.Page(placement.Page),
                  {uv.x, uv.y + uv.height, uv.width, -uv.height},
                  drawing.Area,
                  {},
                  drawing.Opaque,
                  drawing.Coverage,
                  drawing.Width,
                  drawing.Height};
}

std::optional<Sprite> VectorArt::UiSprite(const std::string& path, float density) {
    auto found = _uiPictures.find(path);
    if (found == _uiPictures.end()) {
        std::shared_ptr<VectorSprite> picture;
        try {
            picture = Resources::TryLoad<VectorSprite>(path);
            if (!picture) Log::Error("UI image: no picture \"{}\"", path);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("UI image \"{}\"", path));
        }
        // A missing picture is remembered too, so it is reported once.
        found = _uiPictures.emplace(path, std::move(picture)).first;
    }
    if (!found->second) return std::nullopt;
    const VectorImage& image = found->second->Image();
    Vector2 size = image.Size();
    Vector2 pivot = image.Pivot();
    Rect box{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (density <= 0.0f) return Sprite{nullptr, {0, 0, 1, 1}, box, image.Slice()};
    // Canvases scale by common factors (1.5 on a 1080-line screen for a 720-line reference), met exactly by eighths;
    // a window being resized still makes only a few drawings.
    float eighths = std::ceil(density * 8.0f - 1e-3f) / 8.0f;
    float stepped = StepDensity(image, density);
    if (stepped <= 0.0f) return std::nullopt;
    stepped = std::min(stepped, eighths);
    std::optional<Sprite> sprite = SpriteOf(Draw(image, image.AuthoredLook(), stepped));
    if (!sprite) return std::nullopt;
    // The raster reaches up to a pixel past the view box on the right and at the bottom; the image shows the box.
    Rect area = sprite->Area;
    float across = size.x / area.width, down = size.y / area.height;
    Rect uv = sprite->Uv; // from the bottom row up, with a negative height
    float top = uv.y + uv.height;
    sprite->Uv = {uv.x, top - uv.height * down, uv.width * across, uv.height * down};
    sprite->Area = box;
    // The uv no longer holds the raster whole.
    sprite->PartCoverage = std::move(sprite->Coverage);
    sprite->RasterUv = uv;
    sprite->Border = image.Slice();
    return sprite;
}

VectorArt& InstallVectorDrawing(RenderDevice& device, VectorArtSettings settings) {
    UninstallVectorDrawing();
    Installed() = std::make_unique<VectorArt>(device, settings);
    UiSprites::SetSource([](const std::string& path, float density) -> std::optional<Sprite> {
        VectorArt* art = VectorArt::Current();
        return art ? art->UiSprite(path, density) : std::nullopt;
    });
    return *Installed();
}

void UninstallVectorDrawing() {
    if (!Installed()) return;
    UiSprites::SetSource(nullptr);
    Installed().reset();
}

} // namespace engine
