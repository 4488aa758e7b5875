#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::VisualScripting {

/// A type as graphs hand it to the type helpers: its full name, whether it is an enumeration and, for one, its
/// values in ascending order and how a boxed value of it reads as a 32-bit number.
class GraphType {
public:
    template <class T>
    static const GraphType& Of() {
        static const GraphType type = Make<T>();
        return type;
    }

    const std::string& FullName() const { return _fullName; }
    // The name after the last "::".
    std::string_view Name() const;
    bool IsEnum() const { return _isEnum; }
    std::type_index Index() const { return _index; }
    // Boxed, ascending by value; empty for a type that is no enumeration.
    const std::vector<std::any>& EnumValues() const { return _values; }
    // The value of a boxed member of this enumeration.
    int32_t ToInt(const std::any& value) const { return _toInt(value); }

private:
    GraphType() : _index(typeid(void)) {}
    static std::string Demangle(const char* name);

    template <class T>
    static GraphType Make() {
        GraphType type;
        type._fullName = Demangle(typeid(T).name());
        type._index = std::type_index(typeid(T));
        if constexpr (std::is_enum_v<T>) {
            static_assert(engine::DescribedEnum<T>, "graphs see the values of described enumerations only");
            static_assert(sizeof(T) == sizeof(int32_t), "enumerations of another width are not supported");
            type._isEnum = true;
            std::vector<T> values;
            for (const auto& entry : Describe(T{}))
                values.push_back(entry.value);
            std::stable_sort(values.begin(), values.end());
            for (T value : values)
                type._values.emplace_back(value);
            type._toInt = [](const std::any& value) { return static_cast<int32_t>(std::any_cast<T>(value)); };
        } else {
            type._toInt = [](const std::any&) { return int32_t(0); };
        }
        return type;
    }

    std::string _fullName;
    bool _isEnum = false;
    std::type_index _index;
    std::vector<std::any> _values;
    int32_t (*_toInt)(const std::any&) = nullptr;
};

} // namespace QV::Brel::Core::VisualScripting
