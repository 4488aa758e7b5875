#pragma once

#include <array>
#include <string>

#include "engine/reflect/Type.h"
#include "framework/kernel/SingleDataAsset.h"

namespace QV::Brel::Core {

/// The store family a build is made for.
enum class Platform { None = 0, IOS = 1, Google = 2, TapTap = 3, Amazon = 4 };
constexpr auto Describe(Platform) {
    using E = engine::EnumName<Platform>;
    return std::array{E{Platform::None, "None"}, E{Platform::IOS, "IOS"}, E{Platform::Google, "Google"},
                      E{Platform::TapTap, "TapTap"}, E{Platform::Amazon, "Amazon"}};
}
// The value's name, as the table writes it.
const char* PlatformName(Platform platform);

/// The build's switches: the platform it runs as and the version texts shown to the player.
class BuildConfig : public JX::FromBrel::Utils::SingleDataAsset<BuildConfig> {
public:
    static void Describe(engine::Type<BuildConfig>& type);

    // The three Android stores.
    bool IsCurrentPlatformAndroid() const;

    Platform CurrentPlatform = Platform::None;
    std::string BuildAndBundleNumber;
    std::string IOSBuildNumber;
    std::string AndroidBuildNumber;
};

} // namespace QV::Brel::Core
