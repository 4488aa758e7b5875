#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace JX::FromBrel::Game {

/// Directions over a band of a sphere, sampled once when the component is made: rings of polar angle between two
/// heights, each swept in azimuth between two angles (degrees). Polar rings are `_samplingDelta` apart, azimuth steps
/// twice that.
class RaysFromSphere : public engine::Component {
public:
    static void Describe(engine::Type<RaysFromSphere>& type);

    const std::vector<engine::Vector3>& CachedRays() const { return _cachedRays; }
    void GenerateRays(const std::function<void(engine::Vector3)>& onGenerated);
    // Brings the settings into range and derives the polar band.
    void UpdateParameters();

    void SetRadius(float radius) { _radius = radius; }
    void SetHeights(float zMin, float zMax) {
        _zMin = zMin;
        _zMax = zMax;
    }
    void SetAzimuth(float phiMin, float phiMax) {
        _phiMin = phiMin;
        _phiMax = phiMax;
    }
    void SetSamplingDelta(float degrees) { _samplingDelta = degrees; }

private:
    void OnMade() override;

    float _radius = 1.0f;
    float _zMin = -1.0f;
    float _zMax = 1.0f;
    float _phiMin = 0.0f;
    float _phiMax = 360.0f;
    float _samplingDelta = 10.0f;
    float _thetaMinRad = 0.0f;
    float _thetaMaxRad = 0.0f;
    std::vector<engine::Vector3> _cachedRays;
};

} // namespace JX::FromBrel::Game
