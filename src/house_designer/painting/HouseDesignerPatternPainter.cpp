/*
 * Holds the settings for pattern painting and hands out materials made from its two material
 * assets. NewNormalMaterial and NewPaintingMaterial both go through CopyOf, so each call yields a
 * new material object and the asset's own one is not handed out.
 */
#include "house_designer/painting/HouseDesignerPatternPainter.h"

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

namespace {
std::shared_ptr<engine::Material> CopyOf(const engine::Asset<engine::MaterialAsset>& asset) {
    // Null comes back both for an unassigned asset and for one that yields no material, so callers
    // must check the result.
    if (!asset) return nullptr;
    std::shared_ptr<engine::Material> shared = asset->Get();
    // Copy-constructs a separate object; returning the shared pointer itself would let one user's
    // changes show up wherever the asset's material is used.
    return shared ? std::make_shared<engine::Material>(*shared) : nullptr;
}
} // namespace

void HouseDesignerPatternPainter::Describe(engine::Type<HouseDesignerPatternPainter>& type) {
    type.Field("_painterSize", &HouseDesignerPatternPainter::_painterSize)
        .Field("_initialPatternRadius", &HouseDesignerPatternPainter::_initialPatternRadius)
        .Field("_initialPatternRadiusForWall", &HouseDesignerPatternPainter::_initialPatternRadiusForWall)
        .Field("_paintingSpreadInterval", &HouseDesignerPatternPainter::_paintingSpreadInterval)
        .Field("_paintingSpreadSpeed", &HouseDesignerPatternPainter::_paintingSpreadSpeed)
        .Field("_paintingStallingLength", &HouseDesignerPatternPainter::_paintingStallingLength)
        .Field("_painterObjectTemplate", &HouseDesignerPatternPainter::_painterObjectTemplate)
        .Field("_normalMaterial", &HouseDesignerPatternPainter::_normalMaterial)
        .Field("_paintingMaterial", &HouseDesignerPatternPainter::_paintingMaterial)
        .Field("_painterTexture", &HouseDesignerPatternPainter::_painterTexture);
}

std::shared_ptr<engine::Material> HouseDesignerPatternPainter::NewNormalMaterial() const {
    return CopyOf(_normalMaterial);
}

// The caller owns the copy, and two calls give two independent objects, so keep the result rather
// than asking again.
std::shared_ptr<engine::Material> HouseDesignerPatternPainter::NewPaintingMaterial() const {
    return CopyOf(_paintingMaterial);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesignerPatternPainter)
