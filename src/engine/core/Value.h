#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Color, Object, Record };

/// A copy of a record of some other type (a raycast hit, say), for code that knows the type to read back. Two boxes
/// are equal when their records are; a record without equality is equal only to its own box.
class BoxedRecord {
public:
    template <class T>
    static BoxedRecord Of(T record) {
        BoxedRecord box;
        box._data = std::make_shared<const T>(std::move(record));
        box._type = &typeid(T);
        if constexpr (std::equality_comparable<T>)
            box._equal = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
        return box;
    }
    template <class T>
    const T* As() const {
        return _type && *_type == typeid(T) ? static_cast<const T*>(_data.get()) : nullptr;
    }
    const char* TypeName() const { return _type ? _type->name() : "nothing"; }

    friend bool operator==(const BoxedRecord& a, const BoxedRecord& b) {
        if (a._data == b._data) return true;
        if (!a._type || !b._type || *a._type != *b._type || !a._equal) return false;
        return a._equal(a._data.get(), b._data.get());
    }

private:
    std::shared_ptr<const void> _data;
    const std::type_info* _type = nullptr;
    bool (*_equal)(const void*, const void*) = nullptr;
};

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
    // A record of a type that none of the other kinds holds, read back with Get<T>.
    template <class T>
    static Value Boxed(T record) {
        Value value;
        value._value = RecordTag{};
        value._record = BoxedRecord::Of(std::move(record));
        return value;
    }

    ValueKind Kind() const { return static_cast<ValueKind>(_value.index()); }
    bool IsNone() const { return _value.index() == 0; }
    template <class T>
    bool Is() const {
        if constexpr (IsHeld<T>) {
            return std::holds_alternative<T>(_value);
        } else {
            return _record.As<T>() != nullptr;
        }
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
        } else if constexpr (!IsHeld<T>) {
            const T* record = _record.As<T>();
            if (!record) ThrowWrongKind(typeid(T).name());
            return *record;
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
    // Marks a record. The record stays beside the variant: GCC warns of a shared pointer in a variant as unset.
    struct RecordTag {
        friend bool operator==(RecordTag, RecordTag) { return true; }
    };
    using Held =
        std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, Ref<Object>, RecordTag>;
    template <class T, class V>
    struct IsAlternative;
    template <class T, class... A>
    struct IsAlternative<T, std::variant<A...>> : std::bool_constant<(std::is_same_v<T, A> || ...)> {};
    template <class T>
    static constexpr bool IsHeld = IsAlternative<T, Held>::value;

    [[noreturn]] void ThrowWrongKind(const char* wanted) const;
    Held _value;
    BoxedRecord _record;
};

} // namespace engine
