/*
 * Holds a value as compact JSON text and converts it on demand. The constructors and FromJson all
 * store text in the form the JSON library dumps, which lets IsNull and the defaulted equality work
 * by comparing strings. Each typed reader parses that text again and checks the kind, and a
 * mismatch leaves through WrongKind.
 */
#include "engine/services/ServiceValue.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::services {
namespace {

// Translates the library's own exception type into std::invalid_argument, so callers have a single
// type to catch for bad text and wrong kinds alike.
nlohmann::json Parse(const std::string& json) {
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("not a JSON value: ") + error.what());
    }
}

[[noreturn]] void WrongKind(const char* wanted) {
    throw std::invalid_argument(std::string("the value is no ") + wanted);
}

} // namespace

ServiceValue::ServiceValue() : _json("null") {}
ServiceValue::ServiceValue(bool value) : _json(value ? "true" : "false") {}
ServiceValue::ServiceValue(int value) : _json(nlohmann::json(value).dump()) {}
ServiceValue::ServiceValue(std::int64_t value) : _json(nlohmann::json(value).dump()) {}
// The number is widened to double before it is written, so 0.1f is stored as 0.10000000149011612
// and does not equal a value made from the double 0.1.
ServiceValue::ServiceValue(float value) : _json(nlohmann::json(value).dump()) {}
ServiceValue::ServiceValue(double value) : _json(nlohmann::json(value).dump()) {}
ServiceValue::ServiceValue(const char* value) : _json(nlohmann::json(std::string(value)).dump()) {}
ServiceValue::ServiceValue(const std::string& value) : _json(nlohmann::json(value).dump()) {}

ServiceValue ServiceValue::FromJson(const std::string& json) {
    ServiceValue value;
    // Dumping the parsed document normalises it: spacing goes and object keys are sorted, so {"b":
    // 1, "a": 2} becomes {"a":2,"b":1}. Numbers keep their kind, so 1 and 1.0 stay unequal.
    value._json = Parse(json).dump();
    return value;
}

bool ServiceValue::IsNull() const {
    return _json == "null";
}

bool ServiceValue::AsBool() const {
    nlohmann::json json = Parse(_json);
    if (!json.is_boolean()) WrongKind("flag");
    return json.get<bool>();
}

int ServiceValue::AsInt() const {
    std::int64_t value = AsLong();
    // Checked before the cast, which would otherwise silently change a value such as 3000000000.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) WrongKind("32-bit number");
    return static_cast<int>(value);
}

std::int64_t ServiceValue::AsLong() const {
    nlohmann::json json = Parse(_json);
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number_float()) {
        double value = json.get<double>();
        // A float is accepted when it is whole: 5.0 reads as 5, 5.5 is refused. The range test
        // must come first, because casting a double outside the 64-bit range is undefined; 9.2e18
        // lies just inside that range.
        if (value > -9.2e18 && value < 9.2e18 && value == static_cast<double>(static_cast<std::int64_t>(value)))
            return static_cast<std::int64_t>(value);
    }
    WrongKind("whole number");
}

float ServiceValue::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double ServiceValue::AsDouble() const {
    nlohmann::json json = Parse(_json);
    // Whole numbers pass too, so a stored 3 reads as 3.0; flags and numeric texts do not.
    if (!json.is_number()) WrongKind("number");
    return json.get<double>();
}

std::string ServiceValue::AsString() const {
    nlohmann::json json = Parse(_json);
    if (json.is_string()) return json.get<std::string>();
    // Objects and lists read as their JSON text, as a client would hand them to a JSON reader.
    if (json.is_object() || json.is_array()) return _json;
    WrongKind("text");
}

} // namespace engine::services
