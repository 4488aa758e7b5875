#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/vector/VectorSprite.h"
#include "framework/kernel/SingleDataAsset.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The tuning of pattern painting: preview radii and spreading, the brush's template, the two materials of a pattern
/// area and the brush's mask.
class HouseDesignerPatternPainter : public JX::FromBrel::Utils::SingleDataAsset<HouseDesignerPatternPainter> {
public:
    static void Describe(engine::Type<HouseDesignerPatternPainter>& type);

    float PainterSize() const { return _painterSize; }
    float InitialPatternRadius() const { return _initialPatternRadius; }
    float InitialPatternRadiusForWall() const { return _initialPatternRadiusForWall; }
    // Seconds the brush must rest before the preview spreads.
    float PaintingSpreadInterval() const { return _paintingSpreadInterval; }
    // Fraction of the way per second that radius, intensity and size factor move toward their targets.
    float PaintingSpreadSpeed() const { return _paintingSpreadSpeed; }
    // World units the brush must move between two paint steps to count as moving.
    float PaintingStallingLength() const { return _paintingStallingLength; }
    const engine::Asset<engine::Template>& PainterObjectTemplate() const { return _painterObjectTemplate; }
    const engine::Asset<engine::MaterialAsset>& NormalMaterial() const { return _normalMaterial; }
    const engine::Asset<engine::MaterialAsset>& PaintingMaterial() const { return _paintingMaterial; }
    const engine::Asset<engine::VectorSprite>& PainterTexture() const { return _painterTexture; }

    // Fresh copies, one for each area; null while drawing is not installed or no material is set.
    std::shared_ptr<engine::Material> NewNormalMaterial() const;
    std::shared_ptr<engine::Material> NewPaintingMaterial() const;

private:
    float _painterSize = 1.0f;
    float _initialPatternRadius = 0.2f;
    float _initialPatternRadiusForWall = 0.2f;
    float _paintingSpreadInterval = 1.0f;
    float _paintingSpreadSpeed = 5.0f;
    float _paintingStallingLength = 0.05f;
    engine::Asset<engine::Template> _painterObjectTemplate;
    engine::Asset<engine::MaterialAsset> _normalMaterial;
    engine::Asset<engine::MaterialAsset> _paintingMaterial;
    engine::Asset<engine::VectorSprite> _painterTexture;
};

} // namespace QV::Brel::Kivo::HouseDesigner
