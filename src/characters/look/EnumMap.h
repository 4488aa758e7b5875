/*
 * Keeps enum keys and their values in a vector searched from the front, and reads and writes them
 * as an object through the codec below. Additions go through `operator[]`, which searches first,
 * so a key has one entry and iteration follows the order of first insertion.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Codec.h"

namespace QV::Brel::Core::Avatar {

/// A small map keyed by an enumeration, in the order content wrote it. Content writes it as an object whose keys are
/// the value names.
template <class E, class V>
class EnumMap {
public:
    using Entry = std::pair<E, V>;

    // A linear scan; null means the key has no entry, which differs from an entry holding a
    // default value.
    V* Find(E key) {
        for (Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const V* Find(E key) const { return const_cast<EnumMap*>(this)->Find(key); }
    bool Contains(E key) const { return Find(key) != nullptr; }
    // Adds a default value for a missing key. That may reallocate the vector, so pointers from
    // `Find` and earlier references must not be kept across it.
    V& operator[](E key) {
        if (V* found = Find(key)) return *found;
        return _entries.emplace_back(key, V{}).second;
    }
    void Clear() { _entries.clear(); }
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace QV::Brel::Core::Avatar

namespace engine {

template <class E, class V>
struct Codec<QV::Brel::Core::Avatar::EnumMap<E, V>> {
    static void Write(Writer& w, const QV::Brel::Core::Avatar::EnumMap<E, V>& v) {
        w.BeginObject();
        for (const auto& [key, item] : v) {
            const char* name = EnumToName(key);
            // A value without a name is written as its number.
            w.Key(name ? std::string(name) : std::to_string(static_cast<long long>(key)));
            Codec<V>::Write(w, item);
        }
        w.EndObject();
    }
    static void Read(Reader& r, QV::Brel::Core::Avatar::EnumMap<E, V>& v) {
        v.Clear();
        r.BeginObject();
        std::string key;
        while (r.NextKey(key)) {
            std::optional<E> value = EnumFromName<E>(key);
            if (!value) r.Fail(fmt::format("\"{}\" is no value of this enumeration", key));
            // Checked before `operator[]`, which would otherwise hand back the first entry to be
            // read over.
            if (v.Contains(*value)) r.Fail(fmt::format("\"{}\" stands twice", key));
            Codec<V>::Read(r, v[*value]);
        }
        r.EndObject();
    }
};

} // namespace engine
