/*
 * Defines the ad types, the results and the callbacks that carry them, with a name table for each
 * enum.
 */
#pragma once

#include <array>
#include <functional>

#include "engine/reflect/Type.h"

namespace JX::Shell {

// The numbers of these three are part of the interface: callers and analytics store them.
enum class AdsType { Interstitial = 0, Reward = 1 };
// Neither result enum has a 0, so a value-initialised result matches no outcome.
enum class AdLoadResult { Successful = 1, Failed = 2 };
enum class AdShowResult { Successful = 7, Failed = 8 };

// The unnamed parameter only selects the overload by enum type; its value is not read.
constexpr auto Describe(AdsType) {
    using E = engine::EnumName<AdsType>;
    return std::array{E{AdsType::Interstitial, "Interstitial"}, E{AdsType::Reward, "Reward"}};
}
constexpr auto Describe(AdLoadResult) {
    using E = engine::EnumName<AdLoadResult>;
    return std::array{E{AdLoadResult::Successful, "Successful"}, E{AdLoadResult::Failed, "Failed"}};
}
constexpr auto Describe(AdShowResult) {
    using E = engine::EnumName<AdShowResult>;
    return std::array{E{AdShowResult::Successful, "Successful"}, E{AdShowResult::Failed, "Failed"}};
}

using AdLoadCallback = std::function<void(AdLoadResult)>;
using AdShowCallback = std::function<void(AdShowResult)>;

} // namespace JX::Shell
