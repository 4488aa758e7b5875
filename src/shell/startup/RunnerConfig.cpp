/*
 * Registers the start-up switches as fields of a data asset and lets code set them in one call.
 * Values are stored as given; the getters combine the ones that depend on each other.
 */
#include "shell/startup/RunnerConfig.h"

#include "engine/reflect/Type.h"

namespace JX::Shell {

void RunnerConfig::Describe(engine::Type<RunnerConfig>& type) {
    type.Base<engine::DataAsset>()
        .Field("_hubService", &RunnerConfig::_hubService)
        .Field("_hubAnalytics", &RunnerConfig::_hubAnalytics)
        .Field("_hubLogin", &RunnerConfig::_hubLogin)
        .Field("_hubRemoteConfig", &RunnerConfig::_hubRemoteConfig)
        .Field("_enableAdmob", &RunnerConfig::_enableAdmob)
        .Field("_enableGoogleUmp", &RunnerConfig::_enableGoogleUmp)
        .Field("_enablePrivacyDialog", &RunnerConfig::_enablePrivacyDialog)
        .Field("TestModeEnable", &RunnerConfig::TestModeEnable);
}

// Replaces every switch: a member left out of the argument becomes false rather than keeping its
// present value.
void RunnerConfig::Set(const Switches& switches) {
    _hubService = switches.hubService;
    _hubAnalytics = switches.hubAnalytics;
    // With hubLogin true and hubService false this holds true, yet HubLoginEnable answers false.
    _hubLogin = switches.hubLogin;
    _hubRemoteConfig = switches.hubRemoteConfig;
    _enableAdmob = switches.enableAdmob;
    _enableGoogleUmp = switches.enableGoogleUmp;
    _enablePrivacyDialog = switches.enablePrivacyDialog;
    TestModeEnable = switches.testModeEnable;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RunnerConfig)
