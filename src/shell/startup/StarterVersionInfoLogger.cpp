/*
 * Writes the build number into a label when the starter's OnStart asks for it.
 */
#include "shell/startup/StarterVersionInfoLogger.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Text.h"
#include "scene/kernel/BuildConfig.h"

namespace JX::Shell {

void StarterVersionInfoLogger::Describe(engine::Type<StarterVersionInfoLogger>& type) {
    type.Base<engine::Component>().Field("_versionInfo", &StarterVersionInfoLogger::_versionInfo);
}

void StarterVersionInfoLogger::ShowVersionInfo() {
    const auto& config = QV::Brel::Core::BuildConfig::Instance();
    // With no platform set, or no label, nothing is written and the scene's own text stays.
    if (config.CurrentPlatform == QV::Brel::Core::Platform::None || !_versionInfo) return;
    _versionInfo->SetText("Ver: " + config.BuildAndBundleNumber);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::StarterVersionInfoLogger)
