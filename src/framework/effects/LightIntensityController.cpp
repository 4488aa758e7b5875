/*
 * Each update computes a target from the code's playback function, steps the shown brightness
 * toward it and then invokes the action. The function is fetched in OnMade and again whenever
 * _code differs from _lastLightStyleCode, so OnMade has to run before the first update. The
 * setters only store values, which take effect at the next update.
 */
#include "framework/effects/LightIntensityController.h"

#include "engine/math/Mathf.h"

namespace JX::FromBrel::FX {

void LightIntensityController::ChangeAction::Describe(engine::Type<ChangeAction>& type) {
    type.Field("calls", &ChangeAction::Calls);
}

void LightIntensityController::Describe(engine::Type<LightIntensityController>& type) {
    type.Field("_code", &LightIntensityController::_code)
        .Field("_baseIntensity", &LightIntensityController::_baseIntensity)
        .Field("_intensity", &LightIntensityController::_intensity)
        .Field("_speedMultiplier", &LightIntensityController::_speedMultiplier)
        .Field("_interpolateSpeed", &LightIntensityController::_interpolateSpeed)
        .Field("_action", &LightIntensityController::_action)
        .Method("SetCode", &LightIntensityController::SetCode);
}

void LightIntensityController::OnMade() {
    _currentBrightness = 0.0f;
    _targetBrightness = _baseIntensity + _intensity;
    _lightBrightness = LightStyle::Instance().ObtainLightStyle(_code);
    _lastLightStyleCode = _code;
}

void LightIntensityController::OnUpdate() {
    if (_code != _lastLightStyleCode) {
        _lightBrightness = LightStyle::Instance().ObtainLightStyle(_code);
        _lastLightStyleCode = _code;
    }
    // Off drops the base as well, so its target comes from the pattern alone.
    float base = _code != LightStyleCode::Off ? _baseIntensity : 0.0f;
    _targetBrightness = base + _intensity * _lightBrightness(_speedMultiplier);
    // With _intensity 2 and _interpolateSpeed 0.25 the step is 0.5 a frame: from 0 toward 1.2 it
    // goes 0.5, 1.0, 1.2.
    _currentBrightness =
        engine::Mathf::MoveTowards(_currentBrightness, _targetBrightness, _intensity * _interpolateSpeed);
    _action.Invoke(_currentBrightness);
}

} // namespace JX::FromBrel::FX

ENGINE_REGISTER(JX::FromBrel::FX::LightIntensityController::ChangeAction)
ENGINE_REGISTER(JX::FromBrel::FX::LightIntensityController)
