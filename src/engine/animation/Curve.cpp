/*
 * Evaluates a curve by finding the two keys around a time and blending between them as the earlier
 * key says.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key after the time; the end checks above ensure it has a key before it. Keys
    // must be in time order.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float t = (time - a.time) / span;
    switch (a.interpolation) {
    case CurveInterpolation::Step: return a.value;
    case CurveInterpolation::Linear: return a.value + (b.value - a.value) * t;
    case CurveInterpolation::Smooth: break;
    }
    // Cubic Hermite with the tangents scaled to the span.
    float t2 = t * t;
    float t3 = t2 * t;
    // At t = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace engine
