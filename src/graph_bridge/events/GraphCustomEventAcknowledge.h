#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace QV::Brel::Core::VisualScripting {

/// A named answer that a graph can give back to code: its subscribers hear the answering entity and the arguments.
class GraphCustomEventAcknowledge {
public:
    static constexpr std::string_view ClassName = "GraphCustomEventAcknowledge";
    using AcknowledgeEventHandler = engine::Event<engine::Entity*, std::span<const engine::Value>>;

    explicit GraphCustomEventAcknowledge(std::string ackName) : AckName(std::move(ackName)) {}

    const std::string AckName;
    AcknowledgeEventHandler OnAcknowledged;

    // Subscribers run in order; the first failure is logged and the ones after it do not run.
    void Acknowledge(engine::Entity* sender, std::span<const engine::Value> args);
};

} // namespace QV::Brel::Core::VisualScripting
