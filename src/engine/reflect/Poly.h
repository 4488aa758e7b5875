#pragma once

#include <memory>

#include "engine/reflect/Type.h"

namespace engine {

/// A saved value whose concrete type is one of the registered subclasses of T (T derives from Record). It is stored
/// with the subclass's registry name under "$type"; a name outside the registry, or not a T, is refused. Copies are
/// deep.
template <class T>
class Poly {
public:
    Poly() = default;
    Poly(std::unique_ptr<T> value) : _value(std::move(value)) {}
    Poly(const Poly& other) { *this = other; }
    Poly(Poly&&) noexcept = default;
    Poly& operator=(const Poly& other) {
        if (this == &other) return *this;
        if (!other._value) {
            _value.reset();
        } else {
            std::unique_ptr<Record> copy = other._value->GetRecordType().CloneRecord(*other._value);
            _value.reset(dynamic_cast<T*>(copy.release()));
        }
        return *this;
    }
    Poly& operator=(Poly&&) noexcept = default;

    T* Get() const { return _value.get(); }
    T& operator*() const {
        if (!_value) detail::ThrowNullReference(typeid(T));
        return *_value;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _value != nullptr; }

private:
    std::unique_ptr<T> _value;
};

namespace detail {
void WritePoly(Writer& w, const Record& record);
// Reads a record of a registered type that `accepts`; null for an explicit null.
std::unique_ptr<Record> ReadPoly(Reader& r, bool (*accepts)(const Record&), const char* baseName);
} // namespace detail

template <class T>
struct Codec<Poly<T>> {
    static void Write(Writer& w, const Poly<T>& v) {
        if (v)
            detail::WritePoly(w, *v);
        else
            w.Null();
    }
    static void Read(Reader& r, Poly<T>& v) {
        std::unique_ptr<Record> record = detail::ReadPoly(
            r, [](const Record& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }, typeid(T).name());
        v = Poly<T>(std::unique_ptr<T>(dynamic_cast<T*>(record.release())));
    }
};

/// A shared saved record of a registered subclass of T, stored like Poly<T>; copies share the record.
template <class T>
requires std::is_base_of_v<Record, std::remove_const_t<T>>
struct Codec<std::shared_ptr<T>> {
    using Mutable = std::remove_const_t<T>;
    static void Write(Writer& w, const std::shared_ptr<T>& v) {
        if (v)
            detail::WritePoly(w, *v);
        else
            w.Null();
    }
    static void Read(Reader& r, std::shared_ptr<T>& v) {
        std::unique_ptr<Record> record = detail::ReadPoly(r, &Accepts, typeid(Mutable).name());
        v = std::shared_ptr<T>(static_cast<Mutable*>(record.release()));
    }
    static bool Accepts(const Record& candidate) {
        if constexpr (std::is_same_v<Mutable, Record>)
            return true;
        else
            return dynamic_cast<const Mutable*>(&candidate) != nullptr;
    }
};

} // namespace engine
