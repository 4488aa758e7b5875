/*
 * Multiplies a renderer's emission colour by each brightness that a light controller reports. The
 * base colour is read once when the component is made, and the subscription lasts from enable to
 * disable.
 */
#include "framework/effects/EmissionIntensity.h"

#include <fmt/format.h>

#include "framework/kernel/Lg.h"

namespace JX::FromBrel::FX {

void EmissionIntensity::Describe(engine::Type<EmissionIntensity>& type) {
    type.Field("_lightIntensityController", &EmissionIntensity::_lightIntensityController)
        .Method("HandleIntensityChanged", &EmissionIntensity::HandleIntensityChanged);
}

void EmissionIntensity::OnMade() {
    _mr = GetComponent<engine::Renderer>();
    if (!_mr || !_mr->SharedMaterial()) {
        Utils::Lg::LogError(fmt::format("{}: EmissionIntensity needs a renderer with a material", GetEntity().Path()),
                            this);
        return;
    }
    // Each change scales this base, not the last result: a brightness of 0.5 followed by 2 ends at
    // twice the base.
    _emissionColor = _mr->SharedMaterial()->GetColor(ParamEmissionColor);
}

void EmissionIntensity::OnEnable() {
    if (!_lightIntensityController) {
        Utils::Lg::LogError(fmt::format("{}: EmissionIntensity has no light controller", GetEntity().Path()), this);
        return;
    }
    _lightIntensityController->OnIntensityChanged().Add(this, &EmissionIntensity::HandleIntensityChanged);
}

void EmissionIntensity::OnDisable() {
    // Must name the same object and method as the Add in OnEnable to undo it.
    if (_lightIntensityController)
        _lightIntensityController->OnIntensityChanged().Remove(this, &EmissionIntensity::HandleIntensityChanged);
}

void EmissionIntensity::HandleIntensityChanged(float intensity) {
    // OnMade has already logged a missing renderer or material, so this stays quiet.
    if (!_mr || !_mr->SharedMaterial()) return;
    _mr->OwnMaterial().SetColor(ParamEmissionColor, _emissionColor * intensity);
}

} // namespace JX::FromBrel::FX

ENGINE_REGISTER(JX::FromBrel::FX::EmissionIntensity)
