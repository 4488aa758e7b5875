#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/scene_services/BindableEvent.h"

namespace QV::Brel::Core::Utility {

/// Named events that animations raise by name, each running what content and code hooked to it.
class BrelEventReceiver : public engine::Component {
public:
    static void Describe(engine::Type<BrelEventReceiver>& type);

    struct EntryEvent : JX::FromBrel::Game::BindableEvent<> {
        static void Describe(engine::Type<EntryEvent>& type);
    };
    struct Entry {
        static void Describe(engine::Type<Entry>& type);
        std::string Name;
        EntryEvent Handler;
    };

    // Every entry of the name runs, in list order.
    void OnEventReceived(const std::string& eventName);
    // The owner and method identify the listener for removal; the first entry of the name takes it.
    template <class T, class C>
    void AddEventHandler(const std::string& eventName, T* owner, void (C::*method)()) {
        EntryNamed(eventName, true)->Handler.Listeners.Add(owner, method);
    }
    template <class T, class C>
    void RemoveEventHandler(const std::string& eventName, T* owner, void (C::*method)()) {
        if (Entry* entry = EntryNamed(eventName, false)) entry->Handler.Listeners.Remove(owner, method);
    }
    void RemoveAllEventHandlers(const std::string& eventName);

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    Entry* EntryNamed(const std::string& eventName, bool append);

    std::vector<Entry> _entries;
    // Entries named while an event runs wait here, so the running one never moves.
    std::vector<std::unique_ptr<Entry>> _pending;
    int _raising = 0;
};

} // namespace QV::Brel::Core::Utility
