#pragma once

#include <cmath>

namespace engine {

/// Conversions between the mixer's units (decibels, hertz) and the gains the device takes.
namespace Decibels {
// Content and the game treat this level as silence, not merely as very quiet.
inline constexpr float Silence = -80.0f;
inline constexpr float Loudest = 20.0f;
// The device's low-pass is a shelf whose high band starts here; the cutoff maps onto that band's gain.
inline constexpr float LowPassReferenceHz = 5000.0f;
inline constexpr float LowestCutoffHz = 10.0f;
inline constexpr float HighestCutoffHz = 22000.0f;

inline float ToLinear(float decibels) {
    if (!(decibels > Silence)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

inline float FromLinear(float linear) {
    if (!(linear > 0.0f)) return Silence;
    return std::fmax(Silence, 20.0f * std::log10(linear));
}

// What a second-order low-pass at the cutoff leaves of a tone at the reference frequency.
inline float LowPassHighBandGain(float cutoffHz) {
    float ratio = LowPassReferenceHz / cutoffHz;
    return 1.0f / std::sqrt(1.0f + ratio * ratio * ratio * ratio);
}
} // namespace Decibels

} // namespace engine
