/*
 * Gives each kind of value a pair of static functions, Write and Read, that turn it into calls on
 * a Writer or a Reader. Containers call the codec of their element type, so one call on an outer
 * value walks everything beneath it, while described records hand over to the Registry. The codecs
 * hold no state: position and nesting live in the archive, so Write and Read of one type must
 * agree on the shape of the data. Unsuitable input goes to Reader::Fail, and the code after such a
 * call counts on it not returning.
 */
#pragma once

// How each kind of value is written and read. Included by Type.h; specialise Codec<T> for a new value kind.

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Archive.h"

namespace engine {

// Left undefined on purpose of selection: a type that matches no specialisation stops the build at
// its first use. Enable exists only so that specialisations can switch themselves on with
// enable_if.
template <class T, class Enable = void>
struct Codec;
template <class T>
class Type;

/// The names of an enumeration's values: write `constexpr auto Describe(MyEnum) { return std::array{...}; }` beside it,
/// returning EnumName entries; the text form then stores names, the binary form numbers.
template <class E>
struct EnumName {
    E value;
    // Must point at text that outlives the array Describe returns, as a string literal does:
    // EnumToName hands this pointer out after that array is gone.
    const char* name;
};

// Describe is found through the namespace of E when the concept is checked. The value E{} only
// selects the overload.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    Describe(E{});
};

template <class T>
concept DescribedType = requires(Type<T>& type) {
    T::Describe(type);
};

// If two entries share a value, the first one listed is the name written; EnumFromName still
// accepts both names.
template <class E>
requires DescribedEnum<E>
const char* EnumToName(E value) {
    for (const auto& entry : Describe(E{}))
        if (entry.value == value) return entry.name;
    // The enum codec takes null as the sign to store the number instead, so a value without a name
    // can still be written.
    return nullptr;
}
// The match is exact, including upper and lower case.
template <class E>
requires DescribedEnum<E> std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : Describe(E{}))
        if (name == entry.name) return entry.value;
    return std::nullopt;
}

template <>
struct Codec<bool> {
    static void Write(Writer& w, bool v) { w.Bool(v); }
    static void Read(Reader& r, bool& v) { v = r.ReadBool(); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Writer& w, T v) {
        if constexpr (std::is_signed_v<T>)
            w.Int(v);
        else
            w.UInt(v);
    }
    static void Read(Reader& r, T& v) {
        if constexpr (std::is_signed_v<T>) {
            int64_t value = r.ReadInt();
            // The archive carries 64 bits, so a narrower T needs this check before the cast. For
            // int8_t, 127 passes and 300 fails instead of turning into 44.
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
                r.Fail(fmt::format("{} is out of range", value));
            v = static_cast<T>(value);
        } else {
            uint64_t value = r.ReadUInt();
            // Only the upper bound can be broken here, as the value is unsigned: for uint8_t, 255
            // passes and 256 fails.
            if (value > std::numeric_limits<T>::max()) r.Fail(fmt::format("{} is out of range", value));
            v = static_cast<T>(value);
        }
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Write(Writer& w, T v) { w.Float(v); }
    static void Read(Reader& r, T& v) { v = static_cast<T>(r.ReadFloat()); }
};

template <>
struct Codec<std::string> {
    static void Write(Writer& w, const std::string& v) { w.String(v); }
    static void Read(Reader& r, std::string& v) { v = r.ReadString(); }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Write(Writer& w, E v) {
        if constexpr (DescribedEnum<E>) {
            // Names go into the text form only; the binary form takes the number below even for a
            // described enumeration.
            if (w.IsText()) {
                if (const char* name = EnumToName(v)) return w.String(name);
            }
        }
        w.Int(static_cast<int64_t>(v));
    }
    static void Read(Reader& r, E& v) {
        if constexpr (DescribedEnum<E>) {
            // The stored kind decides, not the form of the archive. A text file may therefore hold
            // a name or a number, which is needed because Write falls back to numbers for unnamed
            // values.
            if (r.Kind() == ArchiveKind::String) {
                std::string name = r.ReadString();
                auto value = EnumFromName<E>(name);
                if (!value) r.Fail(fmt::format("\"{}\" is no value of this enumeration", name));
                v = *value;
                return;
            }
        }
        v = static_cast<E>(r.ReadInt());
    }
};

namespace detail {
template <size_t N>
void WriteFloats(Writer& w, const float (&values)[N]) {
    w.BeginArray();
    for (float value : values)
        w.Float(value);
    w.EndArray();
}
// Reads exactly N numbers. With N = 3, a fourth element fails inside the loop, while a list of two
// fails after EndArray.
template <size_t N>
void ReadFloats(Reader& r, float (&values)[N]) {
    r.BeginArray();
    size_t count = 0;
    while (r.NextElement()) {
        // Must come before the store: with count equal to N, values[count++] would write past the
        // end of the array.
        if (count == N) r.Fail(fmt::format("expected {} numbers", N));
        values[count++] = static_cast<float>(r.ReadFloat());
    }
    r.EndArray();
    if (count != N) r.Fail(fmt::format("expected {} numbers", N));
}
} // namespace detail

// Vectors and colours are short arrays of numbers; a colour may also be written "#RRGGBB" or "#RRGGBBAA".
#define ENGINE_FLOAT_CODEC(T, N, ...)                                                                                  \
    template <>                                                                                                        \
    struct Codec<T> {                                                                                                  \
        static void Write(Writer& w, const T& v) {                                                                     \
            const float values[N] = {__VA_ARGS__};                                                                     \
            detail::WriteFloats(w, values);                                                                            \
        }                                                                                                              \
        static void Read(Reader& r, T& v);                                                                             \
    };
// The arguments fix the order of the stored numbers. The array carries no field names, so swapping
// two of them, say width and height of Rect, would silently change the meaning of data already
// saved.
ENGINE_FLOAT_CODEC(Vector2, 2, v.x, v.y)
ENGINE_FLOAT_CODEC(Vector3, 3, v.x, v.y, v.z)
ENGINE_FLOAT_CODEC(Vector4, 4, v.x, v.y, v.z, v.w)
ENGINE_FLOAT_CODEC(Quaternion, 4, v.x, v.y, v.z, v.w)
ENGINE_FLOAT_CODEC(Color, 4, v.r, v.g, v.b, v.a)
ENGINE_FLOAT_CODEC(Rect, 4, v.x, v.y, v.width, v.height)
#undef ENGINE_FLOAT_CODEC

template <>
struct Codec<Vector2Int> {
    static void Write(Writer& w, const Vector2Int& v) {
        w.BeginArray();
        w.Int(v.x);
        w.Int(v.y);
        w.EndArray();
    }
    static void Read(Reader& r, Vector2Int& v);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(Writer& w, const std::vector<T>& v) {
        w.BeginArray();
        for (const T& item : v)
            Codec<T>::Write(w, item);
        w.EndArray();
    }
    // Replaces the old contents. The size has to be asked after BeginArray, when the array is the
    // innermost open container, and before the first element is added; a size of zero or less just
    // skips the reservation.
    static void Read(Reader& r, std::vector<T>& v) {
        v.clear();
        r.BeginArray();
        // References resolve after the whole file is read, into the elements' addresses: they must not move.
        if (int64_t size = r.ArraySize(); size > 0) v.reserve(static_cast<size_t>(size));
        // The element is created first and then read in place, so a Ref inside it is bound to its
        // final address and not to a temporary.
        while (r.NextElement())
            Codec<T>::Read(r, v.emplace_back());
        r.EndArray();
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Write(Writer& w, const std::array<T, N>& v) {
        w.BeginArray();
        for (const T& item : v)
            Codec<T>::Write(w, item);
        w.EndArray();
    }
    // Overwrites the elements in place, without clearing them first. When the count turns out
    // wrong, the elements read so far have already changed.
    static void Read(Reader& r, std::array<T, N>& v) {
        r.BeginArray();
        size_t count = 0;
        while (r.NextElement()) {
            if (count == N) r.Fail(fmt::format("expected {} elements", N));
            Codec<T>::Read(r, v[count++]);
        }
        r.EndArray();
        if (count != N) r.Fail(fmt::format("expected {} elements", N));
    }
};

// A null stands for "no value".
template <class T>
struct Codec<std::optional<T>> {
    static void Write(Writer& w, const std::optional<T>& v) {
        if (v)
            Codec<T>::Write(w, *v);
        else
            w.Null();
    }
    static void Read(Reader& r, std::optional<T>& v) {
        if (r.Kind() == ArchiveKind::Null) {
            r.ReadNull();
            v.reset();
        } else {
            // emplace drops any old value and starts from a fresh T, so nothing of the previous
            // value shows through in what Read leaves untouched.
            Codec<T>::Read(r, v.emplace());
        }
    }
};

// Written in the sorted order of std::map, whatever order the keys were added or read in.
template <class T>
struct Codec<std::map<std::string, T>> {
    static void Write(Writer& w, const std::map<std::string, T>& v) {
        w.BeginObject();
        for (const auto& [key, item] : v) {
            w.Key(key);
            Codec<T>::Write(w, item);
        }
        w.EndObject();
    }
    static void Read(Reader& r, std::map<std::string, T>& v) {
        v.clear();
        r.BeginObject();
        std::string key;
        // v[key] creates the entry and the value is read into it. Map entries keep their address
        // as more keys arrive, so references inside them can be filled in later without any
        // reservation.
        while (r.NextKey(key))
            Codec<T>::Read(r, v[key]);
        r.EndObject();
    }
};

// Keys in the order they were added, as an object.
template <class T>
struct Codec<OrderedMap<T>> {
    static void Write(Writer& w, const OrderedMap<T>& v) {
        w.BeginObject();
        for (const auto& [key, item] : v) {
            w.Key(key);
            Codec<T>::Write(w, item);
        }
        w.EndObject();
    }
    static void Read(Reader& r, OrderedMap<T>& v) {
        v.Clear();
        r.BeginObject();
        std::string key;
        while (r.NextKey(key)) {
            // Has to run before v[key], which would itself add the key and make the test true for
            // every entry.
            if (v.Contains(key)) r.Fail(fmt::format("\"{}\" stands twice", key));
            Codec<T>::Read(r, v[key]);
        }
        r.EndObject();
    }
};

class Entity;
namespace detail {
// What a path names (an entity) turned into the object a reference of type T wants.
Object* PickComponent(Object* named, const std::type_info& type, bool (*accepts)(Object*));
} // namespace detail

// Content writes a reference as a path to an entity; the field gets that entity's first component of its type.
// An explicit null is a valid empty reference.
template <class T>
struct Codec<Ref<T>> {
    static void Write(Writer& w, const Ref<T>& v) {
        // The cast goes through dynamic_cast, so T may be an interface that does not derive from
        // Object, as long as it is polymorphic.
        if (T* target = v.Get())
            w.ObjectRef(dynamic_cast<const Object*>(target));
        else
            w.Null();
    }
    static void Read(Reader& r, Ref<T>& v) {
        // Null is settled here and at once; only a reference that names something becomes a
        // request.
        if (r.Kind() == ArchiveKind::Null) {
            r.ReadNull();
            v.Reset();
            return;
        }
        ObjectRefRequest request;
        // Captures v by address and may run long after Read has returned, so the Ref must neither
        // move nor be destroyed until then. A null object, or one that is not a T, leaves the Ref
        // empty.
        request.assign = [&v](Object* object) { v = Ref<T>(object ? dynamic_cast<T*>(object) : nullptr); };
        // Captures nothing but the type T, so it does not depend on v. The inner lambda becomes
        // the plain function pointer that PickComponent takes.
        request.pick = [](Object* named) {
            return detail::PickComponent(named, typeid(T),
                                         [](Object* object) { return dynamic_cast<T*>(object) != nullptr; });
        };
        request.typeName = typeid(T).name();
        r.ReadObjectRef(std::move(request));
    }
};

// A described record (a struct or class with a static Describe): an object of its fields.
template <class T>
requires DescribedType<T> &&(!std::is_base_of_v<Object, T>)struct Codec<T> {
    // Opens and closes the object around WriteFields, whereas Read passes the reader on before the
    // object is opened: ReadFields gets the whole value, WriteFields only the inside.
    static void Write(Writer& w, const T& v) {
        w.BeginObject();
        Registry::Of<T>().WriteFields(w, &v);
        w.EndObject();
    }
    static void Read(Reader& r, T& v) { Registry::Of<T>().ReadFields(r, &v); }
};

} // namespace engine
