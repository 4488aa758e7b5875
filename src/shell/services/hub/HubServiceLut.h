#pragma once

#include <string>

#include "engine/reflect/Type.h"
#include "framework/kernel/SingleDataAsset.h"

namespace JX::Shell {

/// The services project's settings: its ids per region and environment, and the region the build serves, which
/// the test mode can switch at run time.
class HubServiceLut : public FromBrel::Utils::SingleDataAsset<HubServiceLut> {
public:
    static void Describe(engine::Type<HubServiceLut>& type);

    // The run-time value once one was set, else the table's.
    bool IsChineseRegion() const {
        return _isChineseRegionInRuntimeOverride ? _isChineseRegionRuntime : _isChineseRegion;
    }
    void SetIsChineseRegion(bool value) {
        _isChineseRegionRuntime = value;
        _isChineseRegionInRuntimeOverride = true;
    }

    // The ids and secrets are settings of the build, never logged.
    const std::string& AppId() const { return _appId; }
    const std::string& AppSecret() const { return _appSecret; }
    const std::string& AppId_CN() const { return _appId_CN; }
    const std::string& AppSecret_CN() const { return _appSecret_CN; }

    std::string EditorEnvID;
    std::string ProductionEnvID;

private:
    bool _isChineseRegion = false;
    bool _isChineseRegionRuntime = false;
    bool _isChineseRegionInRuntimeOverride = false;
    std::string _appId;
    std::string _appSecret;
    std::string _appId_CN;
    std::string _appSecret_CN;
};

} // namespace JX::Shell
