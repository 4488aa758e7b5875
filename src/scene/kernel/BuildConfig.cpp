/*
 * Gives the build's platform as printable text and as an Android yes or no, and registers the
 * config's fields by name for reflection.
 */
#include "scene/kernel/BuildConfig.h"

namespace QV::Brel::Core {

const char* PlatformName(Platform platform) {
    const char* name = engine::EnumToName(platform);
    // A value outside the name table yields "?", so callers never receive null.
    return name ? name : "?";
}

void BuildConfig::Describe(engine::Type<BuildConfig>& type) {
    type.Field("CurrentPlatform", &BuildConfig::CurrentPlatform)
        .Field("BuildAndBundleNumber", &BuildConfig::BuildAndBundleNumber)
        .Field("IOSBuildNumber", &BuildConfig::IOSBuildNumber)
        .Field("AndroidBuildNumber", &BuildConfig::AndroidBuildNumber);
}

bool BuildConfig::IsCurrentPlatformAndroid() const {
    return CurrentPlatform == Platform::Google || CurrentPlatform == Platform::TapTap ||
           CurrentPlatform == Platform::Amazon;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::BuildConfig)
