/*
 * Finds the executor on the target first and asks the provider for a command only then, so no
 * command is made that nobody could receive.
 */
#include "framework/commands/SendCommand.h"

#include "engine/core/Entity.h"
#include "framework/commands/ICommandExecutor.h"

namespace JX::FromBrel::Utils {

void SendCommand::Describe(engine::Type<SendCommand>& type) {
    type.Field("_provider", &SendCommand::_provider);
}

void SendCommand::Send(engine::Entity* target) {
    CommandProvider* provider = _provider.Get();
    if (!provider || !target) return;
    ICommandExecutor* executor = target->GetComponent<ICommandExecutor>().Get();
    if (!executor) return;
    std::shared_ptr<ICommand> command = provider->GetCommand();
    // A provider may return null to send nothing; the command is held here until the executor
    // returns.
    if (command) executor->ExecuteCommand(*command);
}

} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::SendCommand)
