/*
 * Keeps one callback list per message id. Adding makes the list on first use, while removing and
 * sending look it up through Find and do nothing for an unknown id.
 */
#include "framework/kernel/MessageCenter.h"

namespace JX::Message {

void MessageCenter::AddReceiverInternal(std::string_view messageID, FromBrel::Utils::WeakAction action) {
    // Looked up by view thanks to the map's transparent comparison; a string is built only for a
    // new id.
    auto found = _receivers.find(messageID);
    if (found == _receivers.end())
        found = _receivers.emplace(std::string(messageID), std::make_unique<FromBrel::Utils::WeakActionList>()).first;
    found->second->Add(std::move(action));
}

void MessageCenter::RemoveReceiverInternal(std::string_view messageID, const engine::Object* target,
                                           const engine::detail::MethodKey& method, bool reportError) {
    if (FromBrel::Utils::WeakActionList* list = Find(messageID)) list->Remove(target, method, reportError);
}

FromBrel::Utils::WeakActionList* MessageCenter::Find(std::string_view messageID) {
    auto found = _receivers.find(messageID);
    return found == _receivers.end() ? nullptr : found->second.get();
}

} // namespace JX::Message
