/*
 * Runs a list of callbacks that may be changed or invoked again while it runs. New entries wait in
 * _actionsToAdd until the next InvokeInternal moves them to _actions, and each invocation then
 * walks its own copy of _actions. The copies share the entries, so a Clear made by Remove reaches
 * the walks in progress.
 */
#include "framework/kernel/WeakActionList.h"

#include <algorithm>

#include "framework/kernel/Lg.h"

namespace JX::FromBrel::Utils {

void WeakActionList::Add(WeakAction action) {
    _actionsToAdd.push_back(std::make_shared<WeakAction>(std::move(action)));
}

void WeakActionList::Remove(const engine::Object* receiver, const engine::detail::MethodKey& method, bool reportError) {
    bool nothingRemoved = true;
    if (!_actionsToAdd.empty()) {
        size_t before = _actionsToAdd.size();
        // A pending entry is in no walk yet, so it can be erased outright.
        std::erase_if(_actionsToAdd, [&](const Entry& entry) { return entry->Equals(receiver, method); });
        nothingRemoved = _actionsToAdd.size() == before;
    }
    // Cleared in place: a running invocation walks these very entries.
    for (const Entry& entry : _actions)
        if (entry->Equals(receiver, method)) {
            entry->Clear();
            nothingRemoved = false;
        }
    if (nothingRemoved && reportError) Lg::LogError("No receiver entry removed");
}

void WeakActionList::InvokeInternal(bool noThrow, std::span<const std::any> args) {
    if (!_actionsToAdd.empty()) {
        _actions.insert(_actions.end(), _actionsToAdd.begin(), _actionsToAdd.end());
        _actionsToAdd.clear();
    }
    if (_actions.empty()) return;
    // The nesting depth is the buffer index: an outermost invocation has _depth 0 and needs one
    // buffer, one nested in it needs two.
    if (_walks.size() <= static_cast<size_t>(_depth)) _walks.resize(static_cast<size_t>(_depth) + 1);
    std::vector<Entry>& walk = _walks[static_cast<size_t>(_depth)];
    walk.assign(_actions.begin(), _actions.end());
    ++_depth;
    // The destructor also runs when TryInvoke throws out of the loop, so the depth and the buffer
    // are restored either way.
    struct Leave {
        WeakActionList& list;
        std::vector<Entry>& walk;
        ~Leave() {
            walk.clear();
            --list._depth;
            list.DropFinished();
        }
    } leave{*this, walk};
    for (const Entry& entry : walk) {
        if (!noThrow) {
            entry->TryInvoke(args);
            continue;
        }
        try {
            entry->TryInvoke(args);
        } catch (const std::exception& error) {
            Lg::LogException(error);
            // A receiver that failed once is dropped for good.
            entry->Clear();
        }
    }
}

void WeakActionList::DropFinished() {
    // This may shrink _actions while an outer invocation runs; that one walks its own buffer.
    std::erase_if(_actions, [](const Entry& entry) { return !entry->IsLive(); });
}

int WeakActionList::Count() const {
    auto live = std::count_if(_actions.begin(), _actions.end(), [](const Entry& entry) { return entry->IsLive(); });
    return static_cast<int>(live + static_cast<long>(_actionsToAdd.size()));
}

} // namespace JX::FromBrel::Utils
