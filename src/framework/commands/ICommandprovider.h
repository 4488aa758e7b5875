#pragma once

#include <memory>

namespace JX::FromBrel::Utils {

class CommandBuffer;
class ICommandExecutor;

/// Gives the commands meant for a target. The receiver runs them: GetCommandBuffer, ExecuteOn, then
/// OnExecutedCommandPostHandle.
class ICommandprovider {
public:
    virtual ~ICommandprovider() = default;
    // None when the provider has nothing for that target.
    virtual std::shared_ptr<CommandBuffer> GetCommandBuffer(ICommandExecutor& target) = 0;
    virtual void OnExecutedCommandPostHandle(ICommandExecutor& target) = 0;
};

} // namespace JX::FromBrel::Utils
