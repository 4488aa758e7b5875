#pragma once

#include "engine/assets/Resources.h"

namespace JX::Shell {

/// The switches of one start-up: which services and pages the steps bring up. Read from a table by the starter.
class RunnerConfig : public engine::DataAsset {
public:
    static void Describe(engine::Type<RunnerConfig>& type);

    bool HubService() const { return _hubService; }
    bool HubAnalyticsEnable() const { return _hubService && _hubAnalytics; }
    bool HubLoginEnable() const { return _hubService && _hubLogin; }
    bool HubRemoteConfigEnable() const { return _hubService && _hubRemoteConfig; }
    bool EnableAdmob() const { return _enableAdmob; }
    bool EnableGoogleUmp() const { return _enableAdmob && _enableGoogleUmp; }
    bool EnablePrivacyDialog() const { return _enablePrivacyDialog; }

    bool TestModeEnable = false;

    // For tests and tools that build a start without content.
    struct Switches {
        bool hubService = false, hubAnalytics = false, hubLogin = false, hubRemoteConfig = false;
        bool enableAdmob = false, enableGoogleUmp = false, enablePrivacyDialog = false, testModeEnable = false;
    };
    void Set(const Switches& switches);

private:
    bool _hubService = false;
    bool _hubAnalytics = false;
    bool _hubLogin = false;
    bool _hubRemoteConfig = false;
    bool _enableAdmob = false;
    bool _enableGoogleUmp = false;
    bool _enablePrivacyDialog = false;
};

} // namespace JX::Shell
