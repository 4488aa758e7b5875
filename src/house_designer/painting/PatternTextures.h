#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/vector/VectorSprite.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Pattern pictures as textures of their own, so that a surface can repeat them: drawn once a picture, at the
/// reference screen's density, and kept while anybody uses them.
class PatternTextures {
public:
    // Pixels per picture unit of the drawn textures.
    static constexpr float Density = 1.0f;

    // None without a picture, or while nothing is drawn on this device.
    static std::shared_ptr<engine::Texture> Repeating(const engine::VectorSprite* picture);
    // Clamped at its edges, for a stamp.
    static std::shared_ptr<engine::Texture> Single(const engine::VectorSprite* picture);
};

} // namespace QV::Brel::Kivo::HouseDesigner
