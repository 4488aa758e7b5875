/*
 * Sorts a screen's aspect into a layout group and blends values across the narrow band between the
 * two threshold shapes.
 */
#include "scene/screen/ScreenConstants.h"

#include <algorithm>

namespace QV::Brel::Core::Utility {

namespace {
// The distance between the two shapes as single-precision floats give it.
constexpr float AspectSpan = 0.029999971f;
} // namespace

// Exactly 1.77 is still iPad and exactly 1.8 is already iPhoneX; a 16:9 screen, about 1.778, falls
// between them as iPhone.
ScreenConstants::ResolutionGroup ScreenConstants::GetResolutionGroup(float aspect) {
    if (aspect >= SimilarToIPhoneX) return ResolutionGroup::iPhoneX;
    if (aspect > SimilarToIPad) return ResolutionGroup::iPhone;
    return ResolutionGroup::iPad;
}

float ScreenConstants::GetAspectInterpolatedRatio(float aspect) {
    return std::clamp((aspect - SimilarToIPad) / AspectSpan, 0.0f, 1.0f);
}

// At 1.778 the ratio is about 0.27, so values of 10 and 20 blend to about 12.7; outside the band
// the result stays at one of the two.
float ScreenConstants::GetAspectInterpolatedValue(float aspect, float smallAspectValue, float largeAspectValue) {
    return smallAspectValue + (largeAspectValue - smallAspectValue) * GetAspectInterpolatedRatio(aspect);
}

} // namespace QV::Brel::Core::Utility
