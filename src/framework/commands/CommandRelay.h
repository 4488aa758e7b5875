#pragma once

#include "engine/core/Component.h"
#include "framework/commands/ICommandExecutor.h"

namespace JX::FromBrel::Utils {

/// An executor that passes every command on to the first executor on another entity.
class CommandRelay : public engine::Component, public ICommandExecutor {
public:
    static void Describe(engine::Type<CommandRelay>& type);

    void ExecuteCommand(ICommand& command) override;
    // The check made when the relay is edited: its target must carry an executor.
    void OnValidate();

    engine::Ref<engine::Component> _relay;

private:
    void OnMade() override;
};

} // namespace JX::FromBrel::Utils
