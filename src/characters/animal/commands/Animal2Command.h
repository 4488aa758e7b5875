#pragma once

#include <span>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/commands/ICommand.h"

namespace engine {
class Entity;
}

namespace QV::Brel::Core {
class Animal;
}

namespace QV::Brel::Core::Animal2::Commands {

/// A command aimed at a character as a whole. Most raise an event named after the command on the character's
/// object, for its graph to answer; the others act on the animal itself.
class Animal2Command : public JX::FromBrel::Utils::ICommand {
public:
    // Acts only on an animal; any other executor is ignored.
    void Accept(JX::FromBrel::Utils::ICommandExecutor& target) override;
    virtual void Accept(Animal& /*animal*/) {}
    virtual void OnBeforeReturnToPool() {}
    virtual void OnAfterAllocFromPool() {}

protected:
    // The command's event, named `name`, on the object.
    static void TriggerCustomEvent(engine::Entity& target, std::string_view name,
                                   std::span<const engine::Value> arguments);
};

} // namespace QV::Brel::Core::Animal2::Commands
