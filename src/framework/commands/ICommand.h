#pragma once

namespace JX::FromBrel::Utils {

class ICommandExecutor;

/// A request that performs itself on the executors it applies to and ignores the others.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Accept(ICommandExecutor& executor) = 0;
};

} // namespace JX::FromBrel::Utils
