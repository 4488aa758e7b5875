#pragma once

#include "shell/services/config/IRemoteConfigHandler.h"

namespace JX::Shell {

/// The remote settings as the backend's remote-config service holds them.
class RemoteConfigImp : public IRemoteConfigHandler {
public:
    bool HasSuccessfullyFetched() const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    std::string GetJson(const std::string& key, const std::string& defaultValue) const override;
};

} // namespace JX::Shell
