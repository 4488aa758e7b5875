/*
 * Keeps issued commands in a list and uses a version counter to detect changes during a run.
 */
#include "framework/commands/CommandBuffer.h"

#include <stdexcept>

#include "framework/commands/ICommandExecutor.h"

namespace JX::FromBrel::Utils {

void CommandBuffer::Issue(std::shared_ptr<ICommand> command) {
    _commands.push_back(std::move(command));
    ++_version;
}

void CommandBuffer::ExecuteOn(ICommandExecutor* executor) {
    if (!executor) return;
    // If the version is 3 and the second of three commands issues another, it becomes 4: the run
    // throws once that command returns, and the third is not executed.
    uint64_t version = _version;
    for (size_t i = 0; i < _commands.size(); ++i) {
        // A copy: the command stays alive even when the buffer is emptied under it.
        std::shared_ptr<ICommand> command = _commands[i];
        if (command) executor->ExecuteCommand(*command);
        if (_version != version)
            throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
}

void CommandBuffer::OnBeforeReturnToPool() {
    _commands.clear();
    ++_version;
}

} // namespace JX::FromBrel::Utils
