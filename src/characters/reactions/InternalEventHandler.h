#pragma once

#include <span>
#include <string_view>

#include "characters/animal/IAnimalParts.h"
#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core::Animal2 {

/// Hears the events that a character's graph raises on the character's object and turns each "Avatar..." event into
/// the rig command of that name, for the character while its rig is loaded.
class InternalEventHandler : public engine::Component, public IAnimalEventHandler {
public:
    static void Describe(engine::Type<InternalEventHandler>& type);
    static constexpr std::string_view ClassName = "InternalEventHandler";

    void SetTarget(Animal* animal) override;
    void SetTarget(JX::FromBrel::Utils::ICommandExecutor* target, engine::Ref<engine::Object> targetOwner);
    JX::FromBrel::Utils::ICommandExecutor* Target() const { return _targetOwner ? _target : nullptr; }

    // One event; names outside the contract are ignored. False when the arguments do not fit the event.
    bool Handle(std::string_view name, std::span<const engine::Value> arguments);

private:
    void OnMade() override;
    void OnDestroy() override;
    void Execute(JX::FromBrel::Utils::ICommand& command);

    JX::FromBrel::Utils::ICommandExecutor* _target = nullptr;
    engine::Ref<engine::Object> _targetOwner;
    int _eventData = 0;
};

} // namespace QV::Brel::Core::Animal2
