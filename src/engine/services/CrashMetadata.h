#pragma once

#include <map>
#include <string>

namespace engine::services {

/// Name and value pairs that go with a crash report: kept in memory and in "crash-metadata.json" of the device's
/// folder, where a report made after the process died finds them.
class CrashMetadata {
public:
    void SetUserMetadata(const std::string& name, const std::string& value);
    const std::map<std::string, std::string>& Metadata() const { return _metadata; }
    void Reset() { _metadata.clear(); }

private:
    std::map<std::string, std::string> _metadata;
};

} // namespace engine::services
