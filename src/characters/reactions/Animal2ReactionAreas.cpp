/*
 * Subscribes to the areas of a character's rig and answers their events with commands. Configure
 * stores a command target, its owner and the configurator, then adds handlers to the areas it
 * finds there. The handlers build a command from the event and pass it to Execute, which forwards
 * it while both target and owner are set. Clear drops these two, so later events end in Execute
 * without effect.
 */
#include "characters/reactions/Animal2ReactionAreas.h"

#include "characters/animal/Animal.h"
#include "characters/animal/commands/AnimalEventCommands.h"
#include "characters/rig/AvatarConfigurator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "items/areas/ActionAreaAnimalMouth.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core::Animal2 {

using Avatar::AvatarBodyPart;
using Avatar::MouthActionType;
using namespace Commands;

void Animal2ReactionAreas::Describe(engine::Type<Animal2ReactionAreas>& type) {
    type.Field("_configurator", &Animal2ReactionAreas::_configurator);
}

void Animal2ReactionAreas::Configure(Animal& animal, Avatar::AvatarConfigurator& configurator) {
    // The character serves both as executor and as owner; a raw pointer cannot tell whether its
    // object still exists, so the reference goes with it.
    Configure(&animal, engine::Ref<engine::Object>(animal), configurator);
}

void Animal2ReactionAreas::Configure(JX::FromBrel::Utils::ICommandExecutor* target,
                                     engine::Ref<engine::Object> targetOwner,
                                     Avatar::AvatarConfigurator& configurator) {
    _target = target;
    _targetOwner = std::move(targetOwner);
    _configurator = configurator;
    // Outside play mode the target is stored but nothing is subscribed, so the areas cause no
    // commands.
    if (!engine::Application::IsPlaying()) return;

    if (const auto& eyes = configurator.EyeLookingArea())
        eyes->OnItemIsHovering.Add(this, [this](ActionAreaAttach&, ItemDraggable& item) {
            Execute(LookAt::GetStatic(item.GetTransform().Position()));
        });
    // The side is captured by value in each pass, so one handler body serves both hands.
    for (bool left : {true, false}) {
        const auto& reaching = left ? configurator.LeftHandReachingArea() : configurator.RightHandReachingArea();
        if (!reaching) continue;
        reaching->OnItemIsHovering.Add(this, [this, left](ActionAreaAttach& area, ItemDraggable& item) {
            // An area that already holds something asks for no reach, whatever hovers over it.
            if (area.PossessedObjectsCount() > 0) return;
            Execute(ReachItem::GetStatic(left, item.GetTransform().Position()));
        });
    }
    if (const auto& emoji = configurator.EmojiEventReceiver())
        emoji->OnEmojiAttaching.Add(this, [this](const std::string& key) { Execute(EmojiAttach::GetStatic(key)); });
    if (const auto& emojiPose = configurator.EmojiPoseEventReceiver())
        emojiPose->OnEmojiPoseAttaching.Add(this, [this](const std::string& key) {
            SetEmojiPoseAction command(key);
            Execute(command);
        });
    // A missing mouth area, or one of another type, casts to null and is skipped.
    if (auto* mouth = dynamic_cast<ActionAreaAnimalMouth*>(configurator.MouthArea().Get()))
        mouth->OnAction.Add(this, [this](MouthActionType type, ItemDraggable*) {
            Execute(DoMouthAction::GetStatic(type));
            // None is forwarded as a mouth action but starts no interaction; of the remaining
            // types Food gives Eating and any other gives Drinking.
            if (type == MouthActionType::None) return;
            Interact interact(type == MouthActionType::Food ? Interaction::Eating : Interaction::Drinking,
                              AvatarBodyPart::Mouth);
            Execute(interact);
        });
    // One pair of handlers serves both hands, so they work out the side from the area that raised
    // the event.
    for (const auto* hand : {&configurator.LeftHandArea(), &configurator.RightHandArea()}) {
        if (!*hand) continue;
        (*hand)->OnItemInPosition.Add(this, &Animal2ReactionAreas::HandleHandInPosition);
        (*hand)->OnItemDetached.Add(this, &Animal2ReactionAreas::HandleHandDetached);
    }
    if (const auto& decoration = configurator.MouthDecorationArea()) {
        decoration->OnItemInPosition.Add(this, [this](ActionAreaAttach& area, ItemDraggable& item) {
            // The command is a local that dies with the handler, so receivers must not keep its
            // address.
            Interact interact(Interaction::ItemInPosition, AvatarBodyPart::Mouth, &area, &item);
            Execute(interact);
        });
        decoration->OnItemDetached.Add(this, [this](ActionAreaAttach& area, ItemDraggable& item) {
            Interact interact(Interaction::ItemDetachedFrom, AvatarBodyPart::Mouth, &area, &item);
            Execute(interact);
        });
    }
}

void Animal2ReactionAreas::Clear() {
    _target = nullptr;
    _targetOwner = nullptr;
}

void Animal2ReactionAreas::Execute(JX::FromBrel::Utils::ICommand& command) {
    if (_target && _targetOwner) _target->ExecuteCommand(command);
}

void Animal2ReactionAreas::HandleHandInPosition(ActionAreaAttach& area, ItemDraggable& item) {
    // Comparing addresses picks the side: a match with the left area gives LeftHand, and
    // everything else, a missing configurator included, gives RightHand.
    const bool left = _configurator && _configurator->LeftHandArea().Get() == &area;
    Interact interact(Interaction::ItemInPosition, left ? AvatarBodyPart::LeftHand : AvatarBodyPart::RightHand, &area,
                      &item);
    Execute(interact);
}

void Animal2ReactionAreas::HandleHandDetached(ActionAreaAttach& area, ItemDraggable& item) {
    const bool left = _configurator && _configurator->LeftHandArea().Get() == &area;
    Interact interact(Interaction::ItemDetachedFrom, left ? AvatarBodyPart::LeftHand : AvatarBodyPart::RightHand, &area,
                      &item);
    Execute(interact);
}

} // namespace QV::Brel::Core::Animal2

ENGINE_REGISTER(QV::Brel::Core::Animal2::Animal2ReactionAreas)
