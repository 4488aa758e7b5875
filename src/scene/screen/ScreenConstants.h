#pragma once

#include <string_view>

namespace QV::Brel::Core::Utility {

/// Groups of screen shapes (width over height) that layouts are made for, and values blended between them.
struct ScreenConstants {
    enum class ResolutionGroup { iPad = 0, iPhone = 1, iPhoneX = 2 };
    // As layout templates are named after it: "iPhoneX".
    static constexpr std::string_view NameOf(ResolutionGroup group) {
        switch (group) {
        case ResolutionGroup::iPad: return "iPad";
        case ResolutionGroup::iPhone: return "iPhone";
        case ResolutionGroup::iPhoneX: return "iPhoneX";
        }
        return "";
    }

    static constexpr float SimilarToIPad = 1.77f;
    static constexpr float SimilarToIPhoneX = 1.8f;

    static ResolutionGroup GetResolutionGroup(float aspect);
    // 0 at SimilarToIPad and below, 1 at SimilarToIPhoneX and above.
    static float GetAspectInterpolatedRatio(float aspect);
    static float GetAspectInterpolatedValue(float aspect, float smallAspectValue, float largeAspectValue);
};

} // namespace QV::Brel::Core::Utility
