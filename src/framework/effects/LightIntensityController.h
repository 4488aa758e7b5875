#pragma once

#include "engine/core/Component.h"
#include "framework/effects/LightStyle.h"
#include "framework/scene_services/BindableEvent.h"

namespace JX::FromBrel::FX {

/// Drives a brightness through a light pattern: base plus intensity times the pattern, approached by a fixed step
/// every frame, and passed on to its listeners.
class LightIntensityController : public engine::Component {
public:
    static void Describe(engine::Type<LightIntensityController>& type);

    /// Raised every frame with the current brightness.
    struct ChangeAction : Game::BindableEvent<float> {
        static void Describe(engine::Type<ChangeAction>& type);
    };

    LightStyleCode Code() const { return _code; }
    // The pattern restarts on the next frame.
    void SetCode(LightStyleCode code) { _code = code; }
    engine::Event<float>& OnIntensityChanged() { return _action.Listeners; }

    float CurrentBrightness() const { return _currentBrightness; }
    void SetBaseIntensity(float value) { _baseIntensity = value; }
    void SetIntensity(float value) { _intensity = value; }
    void SetSpeedMultiplier(float value) { _speedMultiplier = value; }
    void SetInterpolateSpeed(float value) { _interpolateSpeed = value; }

private:
    void OnMade() override;
    void OnUpdate() override;

    LightStyleCode _code = LightStyleCode::Off;
    float _baseIntensity = 0.0f;
    float _intensity = 1.0f;
    float _speedMultiplier = 1.0f;
    // A fraction of the intensity per frame, whatever the frame time.
    float _interpolateSpeed = 1.0f;
    ChangeAction _action;
    LightStyleCode _lastLightStyleCode = LightStyleCode::Off;
    LightBrightness _lightBrightness;
    float _targetBrightness = 0.0f;
    float _currentBrightness = 0.0f;
};

} // namespace JX::FromBrel::FX
