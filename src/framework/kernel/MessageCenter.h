#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/kernel/WeakActionList.h"

namespace JX::Message {

/// String-keyed messages to weakly held receivers with up to three arguments. A receiver that fails is logged and
/// dropped; the others still hear the message and the sender never sees the failure.
class MessageCenter {
public:
    template <class T, class C, class... A>
    requires(sizeof...(A) <= 3) void AddReceiver(std::string_view messageID, T* receiver, void (C::*method)(A...)) {
        AddReceiverInternal(messageID, FromBrel::Utils::WeakAction::Create(receiver, method));
    }
    template <class... A>
    requires(sizeof...(A) <= 3) void AddReceiver(std::string_view messageID, void (*receiver)(A...)) {
        AddReceiverInternal(messageID, FromBrel::Utils::WeakAction::Create(receiver));
    }

    template <class T, class C, class... A>
    void RemoveReceiver(std::string_view messageID, T* receiver, void (C::*method)(A...)) {
        RemoveReceiverInternal(messageID, FromBrel::Utils::WeakAction::AsObject(receiver),
                               engine::detail::MethodKey::Of(method), true);
    }
    template <class... A>
    void RemoveReceiver(std::string_view messageID, void (*receiver)(A...)) {
        RemoveReceiverInternal(messageID, nullptr, engine::detail::MethodKey::Of(receiver), true);
    }

    template <class... Args>
    void Send(std::string_view messageID, Args&&... args) {
        if (FromBrel::Utils::WeakActionList* list = Find(messageID)) list->InvokeNoThrow(std::forward<Args>(args)...);
    }

    void AddReceiverInternal(std::string_view messageID, FromBrel::Utils::WeakAction action);
    void RemoveReceiverInternal(std::string_view messageID, const engine::Object* target,
                                const engine::detail::MethodKey& method, bool reportError);

private:
    FromBrel::Utils::WeakActionList* Find(std::string_view messageID);

    // A list, once made for an id, stays; held by pointer so that a send survives new ids added meanwhile.
    std::map<std::string, std::unique_ptr<FromBrel::Utils::WeakActionList>, std::less<>> _receivers;
};

} // namespace JX::Message
