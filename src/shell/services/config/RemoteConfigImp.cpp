#include "shell/services/config/RemoteConfigImp.h"

#include "shell/services/config/HubRemoteConfigManager.h"

namespace JX::Shell {

bool RemoteConfigImp::HasSuccessfullyFetched() const {
    return HubRemoteConfigManager::HasSuccessfullyFetched();
}
bool RemoteConfigImp::GetBool(const std::string& key, bool defaultValue) const {
    return HubRemoteConfigManager::AppConfig().GetBool(key, defaultValue);
}
int RemoteConfigImp::GetInt(const std::string& key, int defaultValue) const {
    return HubRemoteConfigManager::AppConfig().GetInt(key, defaultValue);
}
float RemoteConfigImp::GetFloat(const std::string& key, float defaultValue) const {
    return HubRemoteConfigManager::AppConfig().GetFloat(key, defaultValue);
}
std::int64_t RemoteConfigImp::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return HubRemoteConfigManager::AppConfig().GetLong(key, defaultValue);
}
std::string RemoteConfigImp::GetString(const std::string& key, const std::string& defaultValue) const {
    return HubRemoteConfigManager::AppConfig().GetString(key, defaultValue);
}
std::string RemoteConfigImp::GetJson(const std::string& key, const std::string& defaultValue) const {
    return HubRemoteConfigManager::AppConfig().GetJson(key, defaultValue);
}

} // namespace JX::Shell
