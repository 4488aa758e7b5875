#pragma once

#include <optional>
#include <string_view>

#include "characters/coloring/Colors.h"
#include "engine/core/Component.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/vector/VectorModifier.h"

namespace QV::Brel::Core::Avatar {

/// Recolours a look part on every rebuild of its vector picture: each fill's red, green and blue bytes pick a blend of
/// the part's channel colours, brightened or darkened by a density and multiplied by a colour multiplier. Fills with
/// an opacity of 0.8 or less are fixed colours: drawn opaque as authored, never tinted.
class AvatarSVGColorModifier : public engine::Component, public engine::VectorModifier {
public:
    static void Describe(engine::Type<AvatarSVGColorModifier>& type);

    static constexpr float ColorInv = 1.0f / 255.0f;
    // A fill this transparent or more keeps its colour.
    static constexpr float FixedColorOpacity = 0.8f;

    engine::Color ColorMultiplier() const { return _colorMultiplier; }
    void SetColorMultiplier(engine::Color color);
    const std::optional<Colors>& GetColors() const { return _colors; }
    float Density() const { return _density; }
    float DensityFactor() const { return _densityFactor; }

    // Asks the picture to be rebuilt with the current colours.
    void UpdateColors();

    void ModifyLook(const engine::VectorImage& image, engine::VectorLook& look) override;
    // One fill. With no colours set yet, the fill keeps its authored colour.
    void ModColorDensity(engine::VectorFill& fill) const;

    // The colour with its HSV value scaled by (1 + density * factor), density taken in -1..1, capped at 1.
    static engine::Color GetDensityModifiedColor(engine::Color color, float density, float densityFactor);
    // Gives the renderer's modifier its own copy of the colours; nothing when there is no renderer or no modifier.
    static void SetColors(engine::Ref<engine::VectorSpriteRenderer> svgRenderer, const Colors& colors, float density,
                          float densityFactor);
    // A disabled modifier leaves the picture in its authored colours.
    static void EnableModifier(engine::Ref<engine::VectorSpriteRenderer> svgRenderer, bool enable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Colors> _colors;
    float _density = 0.0f;
    float _densityFactor = 0.5f;
    engine::Color _colorMultiplier = engine::Color::White();
};

} // namespace QV::Brel::Core::Avatar
