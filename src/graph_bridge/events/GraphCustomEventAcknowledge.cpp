#include "graph_bridge/events/GraphCustomEventAcknowledge.h"

#include <exception>

#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::VisualScripting {

void GraphCustomEventAcknowledge::Acknowledge(engine::Entity* sender, std::span<const engine::Value> args) {
    if (OnAcknowledged.Empty()) return;
    try {
        OnAcknowledged.Raise(sender, args);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught when sending " + AckName);
        GameLogger::LogException(error);
    }
}

} // namespace QV::Brel::Core::VisualScripting
