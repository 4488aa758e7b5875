#pragma once

#include <vector>

namespace engine {

/// How a curve goes from a key to the next: by the key's tangents, straight, or holding the key's value.
enum class CurveInterpolation { Smooth, Linear, Step };

/// One key of a curve; tangents are slopes in value per second.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // How the curve leaves this key.
    CurveInterpolation interpolation = CurveInterpolation::Smooth;
};

/// A value over time through keys in time order: clip channels and authored eases. Before the first key and after
/// the last it holds their values.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::vector<Keyframe>& Keys() { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float Duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
