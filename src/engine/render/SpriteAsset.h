#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/vector/VectorCache.h"

namespace engine {

class VectorSprite;

/// A sprite that content names by resource path: the vector picture "art/x" rasterised at a density, its area in
/// world units around the picture's pivot. Its page and uv are looked up on every Get, since atlas entries move.
class SpriteAsset : public Resource {
public:
    static void Describe(Type<SpriteAsset>& type);

    // `density` in pixels per picture unit; by path, one pixel a unit (the reference screen's size).
    explicit SpriteAsset(std::shared_ptr<VectorSprite> picture, float density = 1.0f);
    static std::shared_ptr<SpriteAsset> Load(std::string_view resourcePath);

    const std::shared_ptr<VectorSprite>& Picture() const { return _picture; }
    float Density() const { return _density; }
    // The world rectangle the sprite covers, known without drawing it.
    Rect Area() const;
    // None while vector drawing is not installed.
    std::optional<Sprite> Get() const;

private:
    std::shared_ptr<VectorSprite> _picture;
    float _density;
    mutable std::optional<VectorDrawing> _drawing;
    mutable uint64_t _artSerial = 0;
};

} // namespace engine
