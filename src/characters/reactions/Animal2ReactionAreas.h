#pragma once

#include <string_view>

#include "characters/animal/IAnimalParts.h"
#include "engine/core/Component.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core {
class ActionAreaAttach;
class ItemDraggable;
} // namespace QV::Brel::Core

namespace QV::Brel::Core::Animal2 {

/// Turns what happens in a character's areas (an item near the eyes or a hand, an item arriving in or leaving a hand,
/// the mouth eating or drinking, an emoji dropped on the face) into the character's commands, which tell its graph.
class Animal2ReactionAreas : public engine::Component, public IAnimalReactionAreas {
public:
    static void Describe(engine::Type<Animal2ReactionAreas>& type);
    static constexpr std::string_view ClassName = "Animal2ReactionAreas";

    // While playing: follows the rig's areas; they go with the rig.
    void Configure(Animal& animal, Avatar::AvatarConfigurator& configurator) override;
    void Configure(JX::FromBrel::Utils::ICommandExecutor* target, engine::Ref<engine::Object> targetOwner,
                   Avatar::AvatarConfigurator& configurator);
    void Clear() override;

private:
    void Execute(JX::FromBrel::Utils::ICommand& command);
    void HandleHandInPosition(ActionAreaAttach& area, ItemDraggable& item);
    void HandleHandDetached(ActionAreaAttach& area, ItemDraggable& item);

    JX::FromBrel::Utils::ICommandExecutor* _target = nullptr;
    engine::Ref<engine::Object> _targetOwner;
    engine::Ref<Avatar::AvatarConfigurator> _configurator;
};

} // namespace QV::Brel::Core::Animal2
