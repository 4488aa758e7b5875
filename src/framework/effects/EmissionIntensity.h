#pragma once

#include <string_view>

#include "engine/render/Renderer.h"
#include "framework/effects/LightIntensityController.h"

namespace JX::FromBrel::FX {

/// Scales its renderer's emission colour by a light controller's brightness.
class EmissionIntensity : public engine::Component {
public:
    static void Describe(engine::Type<EmissionIntensity>& type);

    static constexpr std::string_view ParamEmissionColor = "_EmissionColor";

    void HandleIntensityChanged(float intensity);

    void SetController(engine::Ref<LightIntensityController> controller) { _lightIntensityController = controller; }

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<LightIntensityController> _lightIntensityController;
    engine::Ref<engine::Renderer> _mr;
    // As authored, read when made.
    engine::Color _emissionColor;
};

} // namespace JX::FromBrel::FX
