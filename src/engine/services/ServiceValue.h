#pragma once

#include <cstdint>
#include <string>

namespace engine::services {

/// A value stored with a service: cloud keys and remote settings. Held as JSON text, so numbers, flags, texts and
/// whole objects travel alike; reading it as the wrong kind throws std::invalid_argument.
class ServiceValue {
public:
    ServiceValue();
    ServiceValue(bool value);
    ServiceValue(int value);
    ServiceValue(std::int64_t value);
    ServiceValue(float value);
    ServiceValue(double value);
    ServiceValue(const char* value);
    ServiceValue(const std::string& value);
    // A JSON document as it stands (an object, a list...); throws std::invalid_argument when it is no JSON.
    static ServiceValue FromJson(const std::string& json);

    const std::string& Json() const { return _json; }
    bool IsNull() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;

    bool operator==(const ServiceValue&) const = default;

private:
    std::string _json;
};

} // namespace engine::services
