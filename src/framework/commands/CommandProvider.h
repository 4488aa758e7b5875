#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "framework/commands/ICommand.h"

namespace JX::FromBrel::Utils {

/// A component that makes the command a sender hands on.
class CommandProvider : public engine::Component {
public:
    static void Describe(engine::Type<CommandProvider>& type);
    virtual std::shared_ptr<ICommand> GetCommand() = 0;
};

} // namespace JX::FromBrel::Utils
