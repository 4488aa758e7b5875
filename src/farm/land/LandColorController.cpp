/*
 * Tints, orders, swaps and outlines the soil of one plot. `OnMade` finds the renderer and turns
 * the authored key pairs into a curve, which `UpdateLandColor` uses to blend from white to the
 * humid colour. A missing renderer or outline makes the matching calls do nothing.
 */
#include "farm/land/LandColorController.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "shell/focus/OutlineRenderer.h"

namespace MyGame::Farm {

void LandColorController::Describe(engine::Type<LandColorController>& type) {
    type.Field("_animationCurve", &LandColorController::_animationCurve)
        .Field("_humidColor", &LandColorController::_humidColor)
        .Field("_land", &LandColorController::_land)
        .Field("_normalLand", &LandColorController::_normalLand)
        .Field("_lockedLand", &LandColorController::_lockedLand)
        .Field("_outline", &LandColorController::_outline);
}

void LandColorController::OnMade() {
    if (!_land) _land = GetEntity().GetComponent<engine::Renderer>();
    std::vector<engine::Keyframe> keys;
    for (engine::Vector2 key : _animationCurve)
        keys.push_back({key.x, key.y, 0.0f, 0.0f, engine::CurveInterpolation::Linear});
    // The pairs may be authored in any order; the curve is built from keys in rising humidity.
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    _curve = engine::Curve(std::move(keys));
}

void LandColorController::UpdateLandColor(float humid) {
    // Stored as given, so `Humid()` reports the value before the curve and the clamp.
    _humid = humid;
    // Without keys the humidity itself is the weight. The clamp keeps the blend between the two
    // colours when the curve or the input leaves 0 to 1.
    const float k = std::clamp(_curve.Empty() ? humid : _curve.Evaluate(humid), 0.0f, 1.0f);
    const engine::Color white = engine::Color::White();
    // A weight of 0.5 with the default humid red of 0.478 gives 1 + (0.478 - 1) * 0.5 = 0.739.
    engine::Color color{white.r + (_humidColor.r - white.r) * k, white.g + (_humidColor.g - white.g) * k,
                        white.b + (_humidColor.b - white.b) * k, white.a + (_humidColor.a - white.a) * k};
    if (engine::Renderer* land = _land.Get()) land->SetColor(color);
}

void LandColorController::SetSortingOrder(bool aboveFocusMask) {
    if (engine::Renderer* land = _land.Get())
        land->SetOrder(aboveFocusMask ? AboveFocusMaskOrder : BelowFocusMaskOrder);
}

int LandColorController::SortingOrder() const {
    const engine::Renderer* land = _land.Get();
    return land ? land->Order() : 0;
}

void LandColorController::SetState(bool isLocked) {
    // Only a vector sprite renderer can take these pictures; with another kind the cast gives null
    // and the soil keeps its look.
    auto* land = dynamic_cast<engine::VectorSpriteRenderer*>(_land.Get());
    if (land) land->SetSprite(isLocked ? _lockedLand : _normalLand);
}

void LandColorController::SetOutlineActive(bool on) {
    JX::Shell::OutlineRenderer* outline = _outline.Get();
    if (!outline) return;
    outline->SetOutLineActive(on);
    outline->HighLightOutline(on, true);
}

// Switches the outline alone, where `SetOutlineActive` also drives its highlight.
void LandColorController::TriggerOutlineActiveState(bool on) {
    if (JX::Shell::OutlineRenderer* outline = _outline.Get()) outline->SetOutLineActive(on);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::LandColorController)
