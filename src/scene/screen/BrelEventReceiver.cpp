/*
 * Raises named events on the hooked handlers and keeps the entry list fixed while it does so.
 * Handlers may add entries or raise further events from inside a call; new names then go to a
 * pending list, which is joined to the main one when the outermost raise ends.
 */
#include "scene/screen/BrelEventReceiver.h"

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Utility {

void BrelEventReceiver::EntryEvent::Describe(engine::Type<EntryEvent>& type) {
    type.Field("calls", &EntryEvent::Calls);
}

void BrelEventReceiver::Entry::Describe(engine::Type<Entry>& type) {
    type.Field("Name", &Entry::Name).Field("Handler", &Entry::Handler);
}

void BrelEventReceiver::Describe(engine::Type<BrelEventReceiver>& type) {
    type.Base<engine::Component>()
        .Field("_entries", &BrelEventReceiver::_entries)
        .Method("OnEventReceived", &BrelEventReceiver::OnEventReceived);
}

void BrelEventReceiver::OnEventReceived(const std::string& eventName) {
    // A guard object, so the count drops and pending entries are joined even when a handler
    // throws. With one event raised inside another the count goes 2, 1, 0, and the join happens
    // only at 0.
    struct Raising {
        BrelEventReceiver& receiver;
        ~Raising() {
            if (--receiver._raising > 0) return;
            for (auto& entry : receiver._pending)
                receiver._entries.push_back(std::move(*entry));
            receiver._pending.clear();
        }
    } raising{*this};
    ++_raising;
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i)
        if (_entries[i].Name == eventName) _entries[i].Handler.Invoke();
}

void BrelEventReceiver::RemoveAllEventHandlers(const std::string& eventName) {
    if (Entry* entry = EntryNamed(eventName, false)) entry->Handler.Listeners.Clear();
}

BrelEventReceiver::Entry* BrelEventReceiver::EntryNamed(const std::string& eventName, bool append) {
    for (Entry& entry : _entries)
        if (entry.Name == eventName) return &entry;
    // Searched too, so that two handlers added for one new name during a raise share a single
    // entry.
    for (auto& entry : _pending)
        if (entry->Name == eventName) return entry.get();
    if (!append) return nullptr;
    if (_raising > 0) {
        _pending.push_back(std::make_unique<Entry>());
        _pending.back()->Name = eventName;
        return _pending.back().get();
    }
    // This may move the entries, so a pointer returned earlier must not be kept across calls.
    _entries.push_back({eventName, {}});
    return &_entries.back();
}

} // namespace QV::Brel::Core::Utility

ENGINE_REGISTER(QV::Brel::Core::Utility::BrelEventReceiver::EntryEvent)
ENGINE_REGISTER(QV::Brel::Core::Utility::BrelEventReceiver::Entry)
ENGINE_REGISTER(QV::Brel::Core::Utility::BrelEventReceiver)
