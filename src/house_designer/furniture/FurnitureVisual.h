/*
 * Declares the visual side of a piece: outline state, outline colour and landing punch, with the
 * renderers and tween settings they use. State and colour are kept apart, because each has its own
 * setter.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "framework/helpers/TweenCache.h"
#include "items/draggable/ItemVisualParts.h"

namespace JX::Shell {
class OutlineRenderer;
}

namespace QV::Brel::Kivo::HouseDesigner {

/// The look of a piece in edit mode: its outlines for each state and the little bounce when it lands.
class FurnitureVisual : public engine::Component, public Core::IFurnitureVisual {
public:
    static void Describe(engine::Type<FurnitureVisual>& type);

    static constexpr std::string_view ClassName = "FurnitureVisual";
    // Start widths of the line renderers, applied by SetOutline; the selected one is a third
    // thicker.
    static constexpr float NormalLineWidth = 0.15f;
    static constexpr float SelectedLineWidth = 0.2f;

    void SetOutline(Core::OutlineState toState) override;
    void SetOutlineColor(Core::OutlineState state);
    void PlayPlacedFX();
    void PlayFloatingInAirFX();

    Core::OutlineState Outline() const { return _outline; }
    Core::OutlineState OutlineColor() const { return _outlineColor; }

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<JX::Shell::OutlineRenderer>> _outlineRenderers;
    std::vector<engine::Ref<engine::LineRenderer>> _outlineLineRenderers;
    bool _useDefaultTween = true;
    engine::Ref<engine::SpriteRenderer> _shadow;
    // The opposite signs stretch the piece in x while squashing it in y; z is untouched.
    engine::Vector3 _placedPunchScale = {0.1f, -0.1f, 0.0f};
    float _placedPunchScaleDuration = 0.2f;
    JX::Common::TweenCache _tweenCache;
    Core::OutlineState _outline = Core::OutlineState::NoOutline;
    // The state whose colour was last asked for, which can differ from _outline.
    Core::OutlineState _outlineColor = Core::OutlineState::NoOutline;
};

} // namespace QV::Brel::Kivo::HouseDesigner
