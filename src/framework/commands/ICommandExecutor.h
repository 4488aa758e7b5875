#pragma once

namespace JX::FromBrel::Utils {

class ICommand;

/// Something a command can be carried out on. An executor lets the command accept it, then hands the same command on
/// to the executors it owns.
class ICommandExecutor {
public:
    virtual ~ICommandExecutor() = default;
    virtual void ExecuteCommand(ICommand& command) = 0;
};

} // namespace JX::FromBrel::Utils
