/*
 * Maps a tween's linear progress to eased progress with closed formulas. Evaluate settles both
 * ends first and then picks a formula by the enum; the power families share Power, and the three
 * bounces are all built from OutBounce. Nothing is stored, so equal arguments give equal results.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// The pull of the Back curves: InBack at t = 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25, about
// -0.088, so callers must accept values outside 0 to 1.
constexpr float Back = 1.70158f;
constexpr float BackInOut = Back * 1.525f;

// Four parabolas of equal steepness that meet at 1. At t = 1 / 2.75 the first gives 7.5625 /
// 7.5625 = 1; the second, shifted by 1.5 / 2.75, starts there at 0.25 + 0.75 = 1 and dips to 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// Kind 0 eases in, 1 eases out, and anything else does both, with the halves meeting at 0.5. For
// power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float Power(float t, int power, int kind) {
    switch (kind) {
    case 0: return std::pow(t, static_cast<float>(power));
    case 1: return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
    default:
        return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                        : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
    }
}
} // namespace

float Evaluate(Ease ease, float t) {
    using Mathf::PI;
    // Exact ends matter because some formulas miss them: InExpo at 0 would give 2^-10, not 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine: return std::sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return Power(t, 2, 0);
    case Ease::OutQuad: return Power(t, 2, 1);
    case Ease::InOutQuad: return Power(t, 2, 2);
    case Ease::InCubic: return Power(t, 3, 0);
    case Ease::OutCubic: return Power(t, 3, 1);
    case Ease::InOutCubic: return Power(t, 3, 2);
    case Ease::InQuart: return Power(t, 4, 0);
    case Ease::OutQuart: return Power(t, 4, 1);
    case Ease::InOutQuart: return Power(t, 4, 2);
    case Ease::InQuint: return Power(t, 5, 0);
    case Ease::OutQuint: return Power(t, 5, 1);
    case Ease::InOutQuint: return Power(t, 5, 2);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack: return (Back + 1.0f) * t * t * t - Back * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (Back + 1.0f) * u * u * u + Back * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f
                   ? (4.0f * t * t * ((BackInOut + 1.0f) * 2.0f * t - BackInOut)) / 2.0f
                   : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((BackInOut + 1.0f) * (t * 2.0f - 2.0f) + BackInOut) +
                      2.0f) /
                         2.0f;
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * PI / 3.0f));
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * PI / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
        constexpr float c = 2.0f * PI / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
    }
    // Easing in is easing out run backwards and upside down; InOutBounce squeezes one of each into
    // half the time and half the height.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

} // namespace engine
