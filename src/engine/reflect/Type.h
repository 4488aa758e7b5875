#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Value.h"
#include "engine/reflect/Archive.h"

namespace engine {

class Object;
class Component;
class Transform;
class DataAsset;

/// Base of polymorphic records: saved values whose concrete type is stored by its registry name.
class Record {
public:
    virtual ~Record() = default;
    // The registered type of this record; throws when it was never registered.
    const TypeInfo& GetRecordType() const;
};

enum class FieldFlags : unsigned {
    None = 0,
    // Kept in the binary form and deep copies, left out of the JSON form.
    NotInJson = 1,
    // A whole number of 100 ns ticks that an inspector shows and edits as a duration.
    Duration = 2,
};
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return FieldFlags(unsigned(a) | unsigned(b));
}
constexpr bool Has(FieldFlags flags, FieldFlags flag) {
    return (unsigned(flags) & unsigned(flag)) != 0;
}

/// One reflected field: its name and how to store and load it.
class FieldInfo {
public:
    FieldInfo(std::string name, FieldFlags flags) : _name(std::move(name)), _flags(flags) {}
    virtual ~FieldInfo() = default;
    const std::string& Name() const { return _name; }
    FieldFlags Flags() const { return _flags; }
    // `instance` points at the described type itself.
    virtual void Write(Writer& writer, const void* instance) const = 0;
    virtual void Read(Reader& reader, void* instance) const = 0;

private:
    std::string _name;
    FieldFlags _flags;
};

/// A method that content and graphs may call by name with checked arguments.
class MethodInfo {
public:
    MethodInfo(std::string name, std::vector<ValueKind> parameters)
        : _name(std::move(name)), _parameters(std::move(parameters)) {}
    virtual ~MethodInfo() = default;
    const std::string& Name() const { return _name; }
    std::span<const ValueKind> Parameters() const { return _parameters; }
    // Throws InvalidCastError for arguments of the wrong count or kind.
    virtual Value Invoke(Object& target, std::span<const Value> arguments) const = 0;

private:
    std::string _name;
    std::vector<ValueKind> _parameters;
};

enum class TypeKind { Unregistered, Object, Record, Plain };

/// What the engine knows of a registered type.
class TypeInfo {
public:
    const std::string& Name() const { return _name; }
    // The name after the last "::".
    std::string_view ShortName() const;
    TypeKind Kind() const { return _kind; }
    const TypeInfo* Base() const { return _base; }
    bool IsA(const TypeInfo& other) const;
    bool IsComponent() const { return _component; }
    bool IsTransform() const { return _transform; }
    bool IsDataAsset() const { return _dataAsset; }
    // Whether an object is of this type or derives from it, whether or not Describe named the bases.
    bool IsInstance(const Object& object) const { return _isInstance && _isInstance(object); }
    // Update order among components; lower runs first, equal ones in the order they were enabled.
    int ExecutionOrder() const { return _executionOrder; }
    // What adding this component adds first: the bases' requirements, then its own.
    std::vector<const TypeInfo*> RequiredComponents() const {
        std::vector<const TypeInfo*> all = _base ? _base->RequiredComponents() : std::vector<const TypeInfo*>{};
        all.insert(all.end(), _required.begin(), _required.end());
        return all;
    }

    // Own fields only; AllFields() adds the bases' first.
    std::span<const std::unique_ptr<FieldInfo>> Fields() const { return _fields; }
    std::vector<const FieldInfo*> AllFields() const;
    const MethodInfo* FindMethod(std::string_view name) const;

    // Objects and polymorphic records can be made from their name.
    std::unique_ptr<Object> CreateObject() const;
    std::unique_ptr<Record> CreateRecord() const;
    std::unique_ptr<Record> CloneRecord(const Record& record) const;

    // Writes the keys and values of every field, bases first, into an object the caller began.
    // `instance` points at this type.
    void WriteFields(Writer& writer, const void* instance) const;
    // Reads a whole object of fields; absent ones keep their values, unknown ones fail when the reader is strict.
    void ReadFields(Reader& reader, void* instance) const;
    // Reads the value of one key into its field; false when this type has no such field.
    bool ReadField(Reader& reader, std::string_view key, void* instance) const;
    // Adjusts an object of this type to the address of the described type.
    void* FromObject(Object* object) const { return _fromObject ? _fromObject(object) : object; }
    const void* FromObject(const Object* object) const { return FromObject(const_cast<Object*>(object)); }
    // Same for a polymorphic record.
    void* FromRecord(Record* record) const { return _fromRecord ? _fromRecord(record) : record; }

private:
    template <class T>
    friend class Type;
    friend struct RegistryAccess;

    std::string _name;
    TypeKind _kind = TypeKind::Unregistered;
    const TypeInfo* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
    bool _component = false;
    bool _transform = false;
    bool _dataAsset = false;
    bool (*_isInstance)(const Object&) = nullptr;
    int _executionOrder = 0;
    std::vector<const TypeInfo*> _required;
    std::vector<std::unique_ptr<FieldInfo>> _fields;
    std::vector<std::unique_ptr<MethodInfo>> _methods;
    std::unique_ptr<Object> (*_createObject)() = nullptr;
    std::unique_ptr<Record> (*_createRecord)() = nullptr;
    std::unique_ptr<Record> (*_cloneRecord)(const Record&) = nullptr;
    void* (*_fromObject)(Object*) = nullptr;
    void* (*_fromRecord)(Record*) = nullptr;
};

namespace Registry {
// The entry of a C++ type, registered or not yet.
TypeInfo& Entry(std::type_index type);
template <class T>
TypeInfo& Entry() {
    return Entry(std::type_index(typeid(T)));
}
// Throws when the type was never registered.
const TypeInfo& Of(const std::type_info& type);
template <class T>
const TypeInfo& Of() {
    return Of(typeid(T));
}
// By registry name, or by short name when only one type has it; null when unknown or ambiguous.
const TypeInfo* Find(std::string_view name);
std::vector<const TypeInfo*> All();
template <class T>
bool Register(std::string_view name);
} // namespace Registry

} // namespace engine

#include "engine/reflect/Codec.h"

namespace engine {

namespace detail {
template <class T, class F>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, FieldFlags flags, F T::*member)
        : FieldInfo(std::move(name), flags), _member(member) {}
    void Write(Writer& writer, const void* instance) const override {
        Codec<F>::Write(writer, static_cast<const T*>(instance)->*_member);
    }
    void Read(Reader& reader, void* instance) const override {
        Codec<F>::Read(reader, static_cast<T*>(instance)->*_member);
    }

private:
    F T::*_member;
};

template <class T>
ValueKind KindOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_same_v<U, int>)
        return ValueKind::Int;
    else if constexpr (std::is_same_v<U, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>)
        return ValueKind::String;
    else if constexpr (std::is_same_v<U, Vector2>)
        return ValueKind::Vector2;
    else if constexpr (std::is_same_v<U, Vector3>)
        return ValueKind::Vector3;
    else if constexpr (std::is_same_v<U, Color>)
        return ValueKind::Color;
    else if constexpr (std::is_same_v<U, Value>)
        return ValueKind::None;
    else if constexpr (std::is_enum_v<U>)
        return ValueKind::Int;
    else
        return ValueKind::Object;
}

template <class T>
auto FromValue(const Value& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>)
        return value;
    else if constexpr (std::is_same_v<U, std::string_view>)
        return value.Get<std::string>();
    else if constexpr (std::is_enum_v<U>)
        return static_cast<U>(value.Get<int>());
    else if constexpr (std::is_pointer_v<U>)
        return value.Get<U>();
    else if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, int> || std::is_same_v<U, float> ||
                       std::is_same_v<U, std::string> || std::is_same_v<U, Vector2> || std::is_same_v<U, Vector3> ||
                       std::is_same_v<U, Color>)
        return value.Get<U>();
    else {
        // A reference argument: an object of that type.
        auto* object = value.Get<std::remove_reference_t<T>*>();
        if (!object) throw NullReferenceError("A method argument is missing");
        return std::ref(*object);
    }
}

template <class T, class R, class... A>
class MemberMethod final : public MethodInfo {
public:
    using Pointer = R (T::*)(A...);
    MemberMethod(std::string name, Pointer method) : MethodInfo(std::move(name), {KindOf<A>()...}), _method(method) {}
    Value Invoke(Object& target, std::span<const Value> arguments) const override {
        if (arguments.size() != sizeof...(A))
            throw InvalidCastError(
                fmt::format("{} takes {} arguments, not {}", Name(), sizeof...(A), arguments.size()));
        T* self = dynamic_cast<T*>(&target);
        if (!self) throw InvalidCastError(fmt::format("{} cannot run on {}", Name(), target.DebugName()));
        return Call(*self, arguments, std::index_sequence_for<A...>());
    }

private:
    template <size_t... I>
    Value Call(T& self, std::span<const Value> arguments, std::index_sequence<I...>) const {
        if constexpr (std::is_void_v<R>) {
            (self.*_method)(FromValue<A>(arguments[I])...);
            return {};
        } else {
            return Value((self.*_method)(FromValue<A>(arguments[I])...));
        }
    }
    Pointer _method;
};
} // namespace detail

/// The description of one type, written by its `static void Describe(Type<T>&)`:
/// fields that content and saves hold, methods content may call, and for components their order and requirements.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    // Needed when the base has described fields or methods of its own.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        _info._base = &Registry::Entry<B>();
        _info._toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }
    template <class F, class C>
    Type& Field(std::string_view name, F C::*member, FieldFlags flags = FieldFlags::None) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        _info._fields.push_back(
            std::make_unique<detail::MemberField<T, F>>(std::string(name), flags, static_cast<F T::*>(member)));
        return *this;
    }
    template <class R, class C, class... A>
    Type& Method(std::string_view name, R (C::*method)(A...)) {
        _info._methods.push_back(std::make_unique<detail::MemberMethod<C, R, A...>>(std::string(name), method));
        return *this;
    }
    Type& Order(int executionOrder) {
        _info._executionOrder = executionOrder;
        return *this;
    }
    // Adding this component adds the required one first, when the entity lacks it.
    template <class C>
    Type& Requires() {
        _info._required.push_back(&Registry::Entry<C>());
        return *this;
    }

private:
    TypeInfo& _info;
};

struct RegistryAccess {
    static void Name(TypeInfo& info, std::string_view name, TypeKind kind);
    static void Index(TypeInfo& info);
    template <class T>
    static void Fill(TypeInfo& info) {
        if constexpr (std::is_base_of_v<Object, T>) {
            info._fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
            info._component = std::is_base_of_v<Component, T>;
            info._transform = std::is_base_of_v<Transform, T>;
            info._dataAsset = std::is_base_of_v<DataAsset, T>;
            info._isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info._createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        if constexpr (std::is_base_of_v<Record, T>) {
            info._fromRecord = [](Record* record) -> void* { return static_cast<T*>(record); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info._createRecord = []() -> std::unique_ptr<Record> { return std::make_unique<T>(); };
            if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>)
                info._cloneRecord = [](const Record& record) -> std::unique_ptr<Record> {
                    return std::make_unique<T>(static_cast<const T&>(record));
                };
        }
    }
};

template <class T>
bool Registry::Register(std::string_view name) {
    TypeInfo& info = Entry<T>();
    RegistryAccess::Name(info, name,
                         std::is_base_of_v<Object, T>   ? TypeKind::Object
                         : std::is_base_of_v<Record, T> ? TypeKind::Record
                                                        : TypeKind::Plain);
    RegistryAccess::Fill<T>(info);
    Type<T> type(info);
    T::Describe(type);
    RegistryAccess::Index(info);
    return true;
}

} // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
/// Registers a type under its qualified name; write it once, at namespace scope in the type's source file.
#define ENGINE_REGISTER(T)                                                                                             \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool ENGINE_CONCAT(engineRegistered_, __COUNTER__) = ::engine::Registry::Register<T>(#T);   \
    }
