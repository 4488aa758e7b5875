/*
 * Looks up the target's executor anew for each command and hands the command over; with no target
 * or no executor the command is dropped silently. The check in the editor is what reports a wrong
 * target.
 */
#include "framework/commands/CommandRelay.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "framework/kernel/Lg.h"

namespace JX::FromBrel::Utils {

void CommandRelay::Describe(engine::Type<CommandRelay>& type) {
    type.Field("_relay", &CommandRelay::_relay);
}

void CommandRelay::ExecuteCommand(ICommand& command) {
    engine::Component* relay = _relay.Get();
    if (!relay) return;
    if (ICommandExecutor* executor = relay->GetComponent<ICommandExecutor>().Get()) executor->ExecuteCommand(command);
}

void CommandRelay::OnValidate() {
    engine::Component* relay = _relay.Get();
    // An unset relay passes without an error; only a target lacking an executor is logged.
    if (relay && !relay->GetComponent<ICommandExecutor>())
        Lg::LogError("Relay " + relay->Name() + " needs to implement ICommandExecutor", this);
}

void CommandRelay::OnMade() {
    if (engine::Application::IsEditor()) OnValidate();
}

} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::CommandRelay)
