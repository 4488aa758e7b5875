#include "scene/screen/BrelRateUs.h"

#include <fmt/format.h>

#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Utility {

std::function<BrelRateUs::Platform()>& BrelRateUs::CurrentPlatform() {
    static std::function<Platform()> current;
    return current;
}

void BrelRateUs::RequestRateUs() {
    if (!CurrentPlatform()) return;
    Platform platform = CurrentPlatform()();
    if (platform.IsAndroid)
        GameLogger::LogError("BrelRateUs", fmt::format("RateUs is not implemented for platform {}", platform.Name));
}

} // namespace QV::Brel::Core::Utility
