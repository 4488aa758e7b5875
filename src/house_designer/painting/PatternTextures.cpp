/*
 * Turns a vector picture into a bottom-up, premultiplied texture and shares it among its users.
 * Both public methods go through Draw and differ only in the wrap mode they ask for. Draw looks in
 * a static cache first and rasterises only when no live texture matches.
 */
#include "house_designer/painting/PatternTextures.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/VectorArt.h"
#include "engine/vector/VectorImage.h"

namespace QV::Brel::Kivo::HouseDesigner {

namespace {

// Wrap belongs to the key because it is set on the texture itself: one picture used both repeating
// and clamped needs two textures. A changed art serial misses the old entries, so the picture is
// drawn again.
struct Key {
    uint64_t Image = 0;
    uint64_t ArtSerial = 0;
    engine::TextureWrap Wrap = engine::TextureWrap::Clamp;
    friend auto operator<=>(const Key&, const Key&) = default;
};

// Weak, so a texture goes with the last material that shows it.
std::map<Key, std::weak_ptr<engine::Texture>>& Cache() {
    static std::map<Key, std::weak_ptr<engine::Texture>> cache;
    return cache;
}

std::shared_ptr<engine::Texture> Draw(const engine::VectorSprite* picture, engine::TextureWrap wrap) {
    engine::VectorArt* art = engine::VectorArt::Current();
    if (!picture || !art) return nullptr;
    const engine::VectorImage& image = picture->Image();
    Key key{image.Id(), art->Serial(), wrap};
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end())
        if (std::shared_ptr<engine::Texture> alive = found->second.lock()) return alive;

    engine::VectorRaster raster = image.Rasterise(image.AuthoredLook(), PatternTextures::Density);
    // The raster runs from the top down, a texture from the bottom up.
    std::vector<engine::Color32> pixels(static_cast<size_t>(raster.Width) * raster.Height);
    for (int y = 0; y < raster.Height; ++y) {
        // Four bytes a pixel, rows flipped: with a height of 4, y = 0 reads raster row 3 and y = 3
        // reads row 0.
        const uint8_t* row = raster.Pixels.data() + static_cast<size_t>(raster.Height - 1 - y) * raster.Width * 4;
        for (int x = 0; x < raster.Width; ++x) {
            const uint8_t* p = row + x * 4;
            pixels[static_cast<size_t>(y) * raster.Width + x] = {p[0], p[1], p[2], p[3]};
        }
    }
    auto texture =
        std::make_shared<engine::Texture>(raster.Width, raster.Height, pixels, engine::AlphaForm::Premultiplied);
    texture->SetWrap(wrap);
    // Entries of textures that went are dropped as new ones come.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    // The cache holds only a weak pointer, so the caller must keep the returned one or the texture
    // goes at once.
    cache[key] = texture;
    return texture;
}

} // namespace

std::shared_ptr<engine::Texture> PatternTextures::Repeating(const engine::VectorSprite* picture) {
    return Draw(picture, engine::TextureWrap::Repeat);
}

std::shared_ptr<engine::Texture> PatternTextures::Single(const engine::VectorSprite* picture) {
    return Draw(picture, engine::TextureWrap::Clamp);
}

} // namespace QV::Brel::Kivo::HouseDesigner
