#pragma once

#include <deque>
#include <string>
#include <utility>

namespace engine {

/// A map by text key that keeps the order in which keys were first added, as content and saves show them.
/// Lookups are linear: it is for the small maps that content writes.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V& operator[](const std::string& key) {
        if (V* found = Find(key)) return *found;
        return _entries.emplace_back(key, V{}).second;
    }
    V* Find(const std::string& key) {
        for (Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const V* Find(const std::string& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    bool Erase(const std::string& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    // A deque: content resolves references into entries after later ones were added.
    std::deque<Entry> _entries;
};

} // namespace engine
