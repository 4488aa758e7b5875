#pragma once

#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Color, Object };

/// A checked variant: graph arguments and variables, and the arguments of methods that content calls.
/// Reading it as the wrong type throws InvalidCastError; an Int reads as a Float too.
class Value {
public:
    Value() = default;
    Value(bool value) : _value(value) {}
    Value(int value) : _value(value) {}
    Value(float value) : _value(value) {}
    Value(const char* value) : _value(std::string(value)) {}
    Value(std::string value) : _value(std::move(value)) {}
    Value(Vector2 value) : _value(value) {}
    Value(Vector3 value) : _value(value) {}
    Value(Color value) : _value(value) {}
    Value(Ref<Object> value) : _value(value) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(T* object) : _value(Ref<Object>(object)) {}

    ValueKind Kind() const { return static_cast<ValueKind>(_value.index()); }
    bool IsNone() const { return _value.index() == 0; }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, float>) {
            if (auto* i = std::get_if<int>(&_value)) return static_cast<float>(*i);
        }
        if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_pointer_t<T>;
            Ref<Object> object = Get<Ref<Object>>();
            if (!object) return nullptr;
            auto* cast = dynamic_cast<Pointee*>(object.Get());
            if (!cast) ThrowWrongKind(typeid(T).name());
            return cast;
        } else {
            auto* value = std::get_if<T>(&_value);
            if (!value) ThrowWrongKind(typeid(T).name());
            return *value;
        }
    }
    std::string ToString() const;
    static const char* KindName(ValueKind kind);

    friend bool operator==(const Value&, const Value&) = default;

private:
    [[noreturn]] void ThrowWrongKind(const char* wanted) const;
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, Ref<Object>> _value;
};

} // namespace engine
