#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class Renderer;
class VectorSprite;
} // namespace engine

namespace JX::Shell {
class OutlineRenderer;
}

namespace MyGame::Farm {

/// A plot's soil: darker the wetter it is, drawn above or below the focus dimming, with an outline while a seed
/// or the can is over it.
class LandColorController : public engine::Component {
public:
    static void Describe(engine::Type<LandColorController>& type);

    static constexpr int AboveFocusMaskOrder = 200;
    static constexpr int BelowFocusMaskOrder = 5;

    void UpdateLandColor(float humid);
    void SetSortingOrder(bool aboveFocusMask);
    void SetState(bool isLocked);
    void SetOutlineActive(bool on);
    void TriggerOutlineActiveState(bool on);
    void SetSelected(bool on) { _isSelected = on; }

    bool IsSelected() const { return _isSelected; }
    float Humid() const { return _humid; }
    int SortingOrder() const;

private:
    void OnMade() override;

    // Humidity to tint weight, as (humidity, weight) keys joined straight; built into `_curve` when made.
    std::vector<engine::Vector2> _animationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    engine::Curve _curve;
    engine::Color _humidColor{0.478f, 0.322f, 0.220f, 1.0f};
    float _humid = 0.0f;
    // The soil renderer, taken from its own entity when none is set.
    engine::Ref<engine::Renderer> _land;
    engine::Asset<engine::VectorSprite> _normalLand;
    engine::Asset<engine::VectorSprite> _lockedLand;
    engine::Ref<JX::Shell::OutlineRenderer> _outline;
    bool _isSelected = false;
    JX::Common::TweenCache _tweenCache;
};

} // namespace MyGame::Farm
