#pragma once

#include "engine/assets/Resources.h"
#include "engine/vector/VectorSprite.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// A wall or floor pattern and the skirting pattern that goes with it.
class PatternReference : public engine::DataAsset {
public:
    static void Describe(engine::Type<PatternReference>& type);

    engine::Asset<engine::VectorSprite> Texture;
    engine::Asset<engine::VectorSprite> SkirtingTexture;
};

} // namespace QV::Brel::Kivo::HouseDesigner
