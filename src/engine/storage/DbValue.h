#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using Blob = std::vector<std::uint8_t>;

/// The kinds of value a database cell holds.
enum class DbType { Null, Integer, Real, Text, Blob };

/// One database cell or statement parameter: null, a 64-bit integer, a double, text or bytes.
class DbValue {
public:
    DbValue() = default;
    DbValue(std::nullptr_t) {}
    DbValue(bool value) : _value(std::int64_t(value ? 1 : 0)) {}
    DbValue(int value) : _value(std::int64_t(value)) {}
    DbValue(unsigned value) : _value(std::int64_t(value)) {}
    DbValue(long value) : _value(std::int64_t(value)) {}
    DbValue(long long value) : _value(std::int64_t(value)) {}
    DbValue(double value) : _value(value) {}
    DbValue(float value) : _value(double(value)) {}
    DbValue(const char* value) : _value(std::string(value)) {}
    DbValue(std::string_view value) : _value(std::string(value)) {}
    DbValue(std::string value) : _value(std::move(value)) {}
    DbValue(Blob value) : _value(std::move(value)) {}

    DbType Type() const { return static_cast<DbType>(_value.index()); }
    bool IsNull() const { return Type() == DbType::Null; }

    // Conversions as the database makes them: numbers convert into each other, text is read as a number, null is
    // 0 or empty.
    std::int64_t AsInt64() const;
    double AsDouble() const;
    std::string AsText() const;
    Blob AsBlob() const;

    bool operator==(const DbValue&) const = default;

private:
    std::variant<std::nullptr_t, std::int64_t, double, std::string, Blob> _value;
};

} // namespace engine
