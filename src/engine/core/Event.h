#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// A member function pointer as bytes, so that (object, method) can be compared for removal.
struct MethodKey {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool set = false;

    template <class M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MethodKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        key.set = true;
        return key;
    }
    friend bool operator==(const MethodKey&, const MethodKey&) = default;
};
} // namespace detail

/// A list of callbacks. Raising runs them in subscription order over a snapshot: one added during a raise waits for
/// the next, one removed during a raise is not called. Each callback may have an owner; once the owner is destroyed
/// the callback is skipped and dropped. Duplicates are allowed. Exceptions reach the raiser.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A move takes the subscriptions, never a raise under way.
    Event(Event&& other) noexcept : _entries(std::move(other._entries)), _dirty(other._dirty) {}
    Event& operator=(Event&& other) noexcept {
        _entries = std::move(other._entries);
        _dirty = other._dirty;
        return *this;
    }
    // A callback may destroy the event's owner, and the event with it: the raise under way then stops at once.
    ~Event() {
        if (_destroyed) *_destroyed = true;
    }

    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Add(T* owner, void (C::*method)(Args...)) {
        Push(AsObject(owner), detail::MethodKey::Of(method),
             [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }
    // A callback that lives as long as its owner; a null owner keeps it until it is cleared.
    template <class F>
    requires std::is_invocable_v<F&, Args...>
    void Add(const Object* owner, F&& callback) {
        Push(owner, {}, std::function<void(Args...)>(std::forward<F>(callback)));
    }
    // Removes the first (owner, method) subscription.
    template <class T, class C>
    void Remove(T* owner, void (C::*method)(Args...)) {
        Object* object = AsObject(owner);
        detail::MethodKey key = detail::MethodKey::Of(method);
        for (auto& entry : _entries) {
            if (!entry->removed && entry->owner == (object ? object->Id() : ObjectId{}) && entry->key == key) {
                Drop(*entry);
                break;
            }
        }
        if (_raising == 0 && _dirty) Compact();
    }
    // Removes every subscription of an owner.
    void RemoveAll(const Object* owner) {
        if (!owner) return;
        for (auto& entry : _entries)
            if (!entry->removed && entry->owned && entry->owner == owner->Id()) Drop(*entry);
        if (_raising == 0 && _dirty) Compact();
    }
    void Clear() {
        for (auto& entry : _entries)
            Drop(*entry);
        if (_raising == 0) Compact();
    }

    template <class... Passed>
    void Raise(Passed&&... args) {
        ++_raising;
        bool destroyed = false;
        struct Done {
            Event* event;
            bool* outer;
            bool& destroyed;
            ~Done() {
                if (destroyed) {
                    // Raises further out on the stack learn it too; the event itself is gone.
                    if (outer) *outer = true;
                    return;
                }
                event->_destroyed = outer;
                if (--event->_raising == 0 && event->_dirty) event->Compact();
            }
        } done{this, _destroyed, destroyed};
        _destroyed = &destroyed;
        size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry* entry = _entries[i].get();
            if (entry->removed) continue;
            if (entry->owned && !FindObject(entry->owner)) {
                Drop(*entry);
                continue;
            }
            entry->callback(args...);
            if (destroyed) return;
        }
    }
    template <class... Passed>
    void operator()(Passed&&... args) {
        Raise(std::forward<Passed>(args)...);
    }

    // Live subscriptions whose owner still exists.
    int Count() const {
        int count = 0;
        for (const auto& entry : _entries)
            if (!entry->removed && (!entry->owned || FindObject(entry->owner))) ++count;
        return count;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        ObjectId owner;
        bool owned = false;
        detail::MethodKey key;
        std::function<void(Args...)> callback;
        bool removed = false;
    };

    template <class T>
    static Object* AsObject(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>)
            return const_cast<std::remove_const_t<T>*>(owner);
        else
            return dynamic_cast<Object*>(owner);
    }
    void Push(const Object* owner, detail::MethodKey key, std::function<void(Args...)> callback) {
        if (_raising == 0 && _dirty) Compact();
        auto entry = std::make_unique<Entry>();
        entry->owner = owner ? owner->Id() : ObjectId{};
        entry->owned = owner != nullptr;
        entry->key = key;
        entry->callback = std::move(callback);
        _entries.push_back(std::move(entry));
    }
    void Drop(Entry& entry) {
        entry.removed = true;
        _dirty = true;
    }
    void Compact() {
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) {
            return entry->removed || (entry->owned && !FindObject(entry->owner));
        });
        _dirty = false;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    int _raising = 0;
    bool _dirty = false;
    // Set while a raise is under way: the innermost raise's flag, which the destructor sets.
    bool* _destroyed = nullptr;
};

} // namespace engine
