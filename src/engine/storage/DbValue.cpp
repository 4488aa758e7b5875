/*
 * Converts a cell to the type the caller asks for, whatever it holds, by switching on the kind
 * stored. Nothing here throws for an unsuitable value: what cannot be converted comes out as 0 or
 * empty.
 */
#include "engine/storage/DbValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>

namespace engine {

std::int64_t DbValue::AsInt64() const {
    switch (Type()) {
    case DbType::Integer: return std::get<std::int64_t>(_value);
    case DbType::Real: {
        const double real = std::get<double>(_value);
        if (std::isnan(real)) return 0;
        // Casting a double outside the 64-bit range is undefined, so both ends are clamped first.
        // The literal rounds up to 2^63, which is why equality is already too large. Inside the
        // range 2.9 becomes 2 and -2.9 becomes -2.
        if (real >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        if (real <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(real);
    }
    // Reads the leading digits only: "12abc" gives 12 and "abc" gives 0.
    case DbType::Text: return std::strtoll(std::get<std::string>(_value).c_str(), nullptr, 10);
    default: return 0;
    }
}

double DbValue::AsDouble() const {
    switch (Type()) {
    case DbType::Integer: return static_cast<double>(std::get<std::int64_t>(_value));
    case DbType::Real: return std::get<double>(_value);
    case DbType::Text: {
        // from_chars ignores the process locale; the database always writes '.'.
        const std::string& text = std::get<std::string>(_value);
        const char* begin = text.data();
        // from_chars accepts neither leading spaces nor a plus sign, so " +1.5" needs them
        // skipped.
        while (begin != text.data() + text.size() && (*begin == ' ' || *begin == '+'))
            ++begin;
        // Stays 0 when the text does not start with a number.
        double value = 0;
        std::from_chars(begin, text.data() + text.size(), value);
        return value;
    }
    default: return 0;
    }
}

std::string DbValue::AsText() const {
    switch (Type()) {
    case DbType::Integer: return fmt::format("{}", std::get<std::int64_t>(_value));
    case DbType::Real: return fmt::format("{}", std::get<double>(_value));
    case DbType::Text: return std::get<std::string>(_value);
    case DbType::Blob: {
        const Blob& bytes = std::get<Blob>(_value);
        return std::string(bytes.begin(), bytes.end());
    }
    default: return {};
    }
}

Blob DbValue::AsBlob() const {
    switch (Type()) {
    case DbType::Blob: return std::get<Blob>(_value);
    case DbType::Null: return {};
    default: {
        // Numbers become the bytes of their decimal text: 12 gives the two bytes 49 and 50.
        const std::string text = AsText();
        return Blob(text.begin(), text.end());
    }
    }
}

} // namespace engine
