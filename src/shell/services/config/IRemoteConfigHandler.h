#pragma once

#include <cstdint>
#include <string>

namespace JX::Shell {

/// Reads the remote settings of this start: each getter gives the caller's default for a key that is absent.
class IRemoteConfigHandler {
public:
    virtual ~IRemoteConfigHandler() = default;

    virtual bool HasSuccessfullyFetched() const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual std::string GetJson(const std::string& key, const std::string& defaultValue) const = 0;
};

} // namespace JX::Shell
