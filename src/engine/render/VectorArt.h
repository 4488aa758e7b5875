#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/AtlasTextures.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Sprite.h"
#include "engine/vector/VectorCache.h"

namespace engine {

class RenderDevice;
class VectorSprite;

struct VectorArtSettings {
    // Two pictures side by side leave twice the padding between them, which the widest outline's samples, a texel
    // past its ring, must not cross: else a ring picks up its neighbour's pixels at the edge of its picture.
    AtlasSettings Atlas{.PageSize = 2048, .Padding = (WidestOutlinePixels + 2) / 2, .MaxPages = 3};
    size_t ByteBudget = size_t(32) << 20;
};

/// Vector pictures drawn for the screen: rasterised through the cache into the atlas, whose pages it keeps on the
/// GPU. One is installed for the program's device; vector renderers, sprite assets and UI images draw through it.
class VectorArt {
public:
    // Picture units in one world unit: a picture unit is a pixel of the reference screen.
    static constexpr float UnitsPerWorldUnit = 100.0f;

    VectorArt(RenderDevice& device, VectorArtSettings settings = {});
    ~VectorArt();
    VectorArt(const VectorArt&) = delete;
    VectorArt& operator=(const VectorArt&) = delete;

    // The installed one, or null.
    static VectorArt* Current();
    // Distinct for every install: drawings and materials kept from an earlier one name nothing in this one.
    uint64_t Serial() const { return _serial; }

    // A density (pixels per picture unit) rounded up to a quarter-octave step, so zooming re-rasterises rarely, and
    // kept small enough for the picture to fit a page. Zero for a density that draws nothing.
    float StepDensity(const VectorImage& image, float density) const;
    // The drawing of a look at a density used as given, rasterised on a miss.
    VectorDrawing Draw(const VectorImage& image, const VectorLook& look, float density);
    // Where a drawing lies now: its page, uv (v at the quad's bottom edge) and area in picture units around the pivot.
    // None once the cache let the drawing go.
    std::optional<Sprite> SpriteOf(const VectorDrawing& drawing);
    // A UI picture by resource path at a canvas's pixels per canvas unit (one canvas unit is one picture unit), rounded
    // up to an eighth. The area is the picture's view box and the border its authored slice; density 0 asks for those
    // measures only.
    std::optional<Sprite> UiSprite(const std::string& path, float density);

    VectorCache& Cache() { return _cache; }
    AtlasTextures& Textures() { return _textures; }
    RenderDevice& Device() { return _device; }

private:
    friend void UninstallVectorDrawing();
    RenderDevice& _device;
    uint64_t _serial;
    // Before the cache, whose atlas writes into it.
    AtlasTextures _textures;
    VectorCache _cache;
    std::unordered_map<std::string, std::shared_ptr<VectorSprite>> _uiPictures;
    int _hook = -1;
};

// Makes vector pictures drawable on this device: vector sprite renderers, sprite assets, content materials and UI
// images. The app and the test host call it once the device exists; a second call replaces the first.
VectorArt& InstallVectorDrawing(RenderDevice& device, VectorArtSettings settings = {});
// Undoes the install; call before the device goes.
void UninstallVectorDrawing();

} // namespace engine
