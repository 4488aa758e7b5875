#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Stands in for the core's `Event<Args...>` until it lands: callbacks run in subscription order over a snapshot,
/// and one removed during a raise is skipped.
template <typename... Args>
class CallbackListAdapter {
public:
    using Handle = int;

    Handle Add(std::function<void(Args...)> callback) {
        _entries.push_back({++_lastHandle, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
        return _lastHandle;
    }
    void Remove(Handle handle) {
        std::erase_if(_entries, [&](const Entry& entry) {
            if (entry.Id != handle) return false;
            *entry.Callback = nullptr;
            return true;
        });
    }
    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot) {
            if (*entry.Callback) (*entry.Callback)(args...);
        }
    }

private:
    struct Entry {
        Handle Id;
        std::shared_ptr<std::function<void(Args...)>> Callback;
    };
    std::vector<Entry> _entries;
    Handle _lastHandle = 0;
};

} // namespace engine
