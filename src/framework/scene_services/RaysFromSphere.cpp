/*
 * Turns a height band and an azimuth range into a list of vectors as long as the radius. Making
 * the component fills the cache through GenerateRays, which first has UpdateParameters bring the
 * settings into range. The setters only store values, so the cache keeps the rays of the settings
 * it was made with, while a direct call to GenerateRays uses the current ones.
 */
#include "framework/scene_services/RaysFromSphere.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace JX::FromBrel::Game {

void RaysFromSphere::Describe(engine::Type<RaysFromSphere>& type) {
    type.Field("_radius", &RaysFromSphere::_radius)
        .Field("_zMin", &RaysFromSphere::_zMin)
        .Field("_zMax", &RaysFromSphere::_zMax)
        .Field("_phiMin", &RaysFromSphere::_phiMin)
        .Field("_phiMax", &RaysFromSphere::_phiMax)
        .Field("_samplingDelta", &RaysFromSphere::_samplingDelta)
        .Method("UpdateParameters", &RaysFromSphere::UpdateParameters);
}

void RaysFromSphere::OnMade() {
    _cachedRays.clear();
    GenerateRays([this](engine::Vector3 ray) { _cachedRays.push_back(ray); });
}

void RaysFromSphere::UpdateParameters() {
    using engine::Mathf::Clamp;
    // The floor of 1 degree keeps both loops in GenerateRays moving forward and the ring count
    // finite.
    if (_samplingDelta < 1.0f) _samplingDelta = 1.0f;
    _zMin = Clamp(std::min(_zMin, _zMax), -_radius, _radius);
    _zMax = Clamp(std::max(_zMax, _zMin), -_radius, _radius);
    _thetaMinRad = std::acos(Clamp(_zMin / _radius, -1.0f, 1.0f));
    _thetaMaxRad = std::acos(Clamp(_zMax / _radius, -1.0f, 1.0f));
    // From the top height down to the bottom one.
    if (_thetaMinRad > _thetaMaxRad) std::swap(_thetaMinRad, _thetaMaxRad);
    _phiMin = Clamp(_phiMin, -360.0f, 360.0f);
    _phiMax = Clamp(_phiMax, -360.0f, 360.0f);
}

void RaysFromSphere::GenerateRays(const std::function<void(engine::Vector3)>& onGenerated) {
    UpdateParameters();
    float step = _samplingDelta * engine::Mathf::Deg2Rad;
    // Rounding up covers a partial last step: a 25 degree band at 10 degree steps gives 3 rings,
    // at 0, 10 and 20 degrees from its top.
    float rings = std::ceil((_thetaMaxRad - _thetaMinRad) / step);
    // A radius of 0 gives no band at all (the heights divide to NaN).
    if (std::isinf(rings) || !(rings > 0.0f)) return;
    // A range that runs through 0 starts a turn earlier: 300 to 60 becomes -60 to 60, which the
    // loop can sweep upwards.
    float phiStart = _phiMin > _phiMax ? _phiMin - 360.0f : _phiMin;
    int count = static_cast<int>(rings);
    for (int i = 0; i < count; ++i) {
        float theta = _thetaMinRad + static_cast<float>(i) * step;
        for (float phi = phiStart; phi < _phiMax; phi += 2.0f * _samplingDelta) {
            float radians = phi * engine::Mathf::Deg2Rad;
            engine::Vector3 ray{std::cos(radians) * std::sin(theta) * _radius,
                                std::sin(radians) * std::sin(theta) * _radius, std::cos(theta) * _radius};
            if (onGenerated) onGenerated(ray);
        }
    }
}

} // namespace JX::FromBrel::Game

ENGINE_REGISTER(JX::FromBrel::Game::RaysFromSphere)
