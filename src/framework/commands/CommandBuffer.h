#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace JX::FromBrel::Utils {

class ICommand;
class ICommandExecutor;

/// Commands in the order they were issued, to run together on one executor. Running does not empty it.
class CommandBuffer {
public:
    void Issue(std::shared_ptr<ICommand> command);
    // Nothing for a missing executor. A command issued while the buffer runs ends the run with an error.
    void ExecuteOn(ICommandExecutor* executor);

    // Hooks for a pool of buffers.
    void OnAfterAllocFromPool() {}
    void OnBeforeReturnToPool();

    const std::vector<std::shared_ptr<ICommand>>& Commands() const { return _commands; }

private:
    std::vector<std::shared_ptr<ICommand>> _commands;
    // Grows with every change, so that a run notices a change under it.
    uint64_t _version = 0;
};

} // namespace JX::FromBrel::Utils
