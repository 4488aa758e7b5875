/*
 * Turns a vector picture into a sprite measured in world units, drawing it into the shared
 * VectorArt only when Get is called. The drawing is remembered between calls and made again when
 * the installed VectorArt changes or its cache has dropped it.
 */
#include "engine/render/SpriteAsset.h"

#include <stdexcept>

#include "engine/render/VectorArt.h"
#include "engine/vector/VectorSprite.h"

namespace engine {
namespace {

// Initialising this constant registers the "svg" loader as a side effect, before any explicit
// call.
const bool Installed = [] {
    Resources::RegisterLoader(typeid(SpriteAsset), "svg", [](std::string_view path) -> std::shared_ptr<Resource> {
        return SpriteAsset::Load(path);
    });
    return true;
}();

} // namespace

void SpriteAsset::Describe(Type<SpriteAsset>&) {}

SpriteAsset::SpriteAsset(std::shared_ptr<VectorSprite> picture, float density)
    : _picture(std::move(picture)), _density(density) {
    if (!_picture) throw std::invalid_argument("sprite asset: no picture");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(density > 0.0f)) throw std::invalid_argument("sprite asset: the density must be positive");
}

std::shared_ptr<SpriteAsset> SpriteAsset::Load(std::string_view resourcePath) {
    auto sprite = std::make_shared<SpriteAsset>(Resources::Load<VectorSprite>(resourcePath));
    ResourceAccess::SetPath(*sprite, std::string(resourcePath));
    return sprite;
}

Rect SpriteAsset::Area() const {
    const VectorImage& image = _picture->Image();
    Vector2 size = image.Size() / VectorArt::UnitsPerWorldUnit, pivot = image.Pivot();
    // The pivot is a fraction of the size and lands on the origin: a 2 by 1 picture with pivot
    // (0.5, 0) covers x from -1 to 1 and y from 0 to 1.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::optional<Sprite> SpriteAsset::Get() const {
    VectorArt* art = VectorArt::Current();
    if (!art) return std::nullopt;
    const VectorImage& image = _picture->Image();
    // A drawing belongs to the VectorArt that made it, so it is discarded before the new one's
    // cache is asked about it.
    if (_artSerial != art->Serial()) _drawing.reset();
    _artSerial = art->Serial();
    if (!_drawing || !art->Cache().Holds(*_drawing))
        _drawing = art->Draw(image, image.AuthoredLook(), art->StepDensity(image, _density));
    std::optional<Sprite> sprite = art->SpriteOf(*_drawing);
    if (!sprite) return std::nullopt;
    float scale = 1.0f / VectorArt::UnitsPerWorldUnit;
    Rect a = sprite->Area;
    // Area and border arrive in picture units and are both scaled, so that nine-slice edges stay
    // in proportion to the rectangle.
    sprite->Area = {a.x * scale, a.y * scale, a.width * scale, a.height * scale};
    Vector4 b = image.Slice();
    sprite->Border = Vector4(b.x * scale, b.y * scale, b.z * scale, b.w * scale);
    return sprite;
}

} // namespace engine

ENGINE_REGISTER(engine::SpriteAsset)
