#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

class TypeInfo;

/// The identity of a live object: a slot in the object table and the generation that last filled it.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    explicit constexpr operator bool() const { return slot != 0; }
    friend constexpr auto operator<=>(ObjectId, ObjectId) = default;
};

/// Base of everything a checked handle can point at: entities, components and loaded assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    // The reflected type; throws when the dynamic type was never registered.
    const TypeInfo& GetType() const;
    // Destroy() was called; the object still lives until the end of the frame.
    bool IsDoomed() const { return _doomed; }
    virtual std::string DebugName() const;

protected:
    bool _doomed = false;

private:
    friend class Runtime;
    ObjectId _id;
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
std::vector<ObjectSlot>& ObjectSlots();
[[noreturn]] void ThrowNullReference(const std::type_info& type);
[[noreturn]] void ThrowInvalidCast(const Object* object, const std::type_info& type);
} // namespace detail

/// The live object behind an id, or null once it is destroyed.
inline Object* FindObject(ObjectId id) {
    auto& slots = detail::ObjectSlots();
    if (id.slot == 0 || id.slot >= slots.size()) return nullptr;
    const detail::ObjectSlot& slot = slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}

/// A checked handle. It tests false once its object is destroyed; using an empty one throws NullReferenceError.
/// T may be an interface that is not itself an Object; the object behind it always is.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object ? AsObject(object)->Id() : ObjectId{}) {}
    Ref(T& object) : _id(AsObject(&object)->Id()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // An id known to name an object of type T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref._id = id;
        return ref;
    }

    T* Get() const {
        Object* object = FindObject(_id);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }
    T& operator*() const {
        T* object = Get();
        if (!object) detail::ThrowNullReference(typeid(T));
        return *object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    // Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    // Throws when the object is not a U.
    template <class U>
    U& Cast() const {
        T& object = **this;
        U* cast = dynamic_cast<U*>(&object);
        if (!cast) detail::ThrowInvalidCast(AsObject(&object), typeid(U));
        return *cast;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>)
            return object;
        else
            return dynamic_cast<Object*>(object);
    }
    ObjectId _id;
};

} // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.generation) << 32) | id.slot);
    }
};
template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept { return std::hash<engine::ObjectId>()(ref.Id()); }
};
