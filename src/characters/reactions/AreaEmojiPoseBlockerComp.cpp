/*
 * Blocks emoji poses for characters attached to an area. OnEnable picks the area and subscribes to
 * it; attaching a character sends it a command with false, detaching sends one with true.
 * OnDisable unsubscribes.
 */
#include "characters/reactions/AreaEmojiPoseBlockerComp.h"

#include "characters/animal/Animal.h"
#include "characters/animal/commands/AnimalEventCommands.h"
#include "engine/core/Entity.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core::Animal2 {

void AreaEmojiPoseBlockerComp::Describe(engine::Type<AreaEmojiPoseBlockerComp>& type) {
    type.Requires<ActionAreaAttach>().Field("_actionArea", &AreaEmojiPoseBlockerComp::_actionArea);
}

void AreaEmojiPoseBlockerComp::OnEnable() {
    // An area set through the field wins; the entity's own is the fallback.
    if (!_actionArea) _actionArea = GetEntity().GetComponent<ActionAreaAttach>();
    _listenedArea = _actionArea;
    if (!_listenedArea) return;
    _listenedArea->OnItemAttached.Add(this, &AreaEmojiPoseBlockerComp::HandleAttached);
    _listenedArea->OnItemDetached.Add(this, &AreaEmojiPoseBlockerComp::HandleDetached);
}

// Unsubscribes from the area remembered at enabling and forgets it, so the next OnEnable starts
// anew and a repeated call does nothing.
void AreaEmojiPoseBlockerComp::OnDisable() {
    if (_listenedArea) {
        _listenedArea->OnItemAttached.Remove(this, &AreaEmojiPoseBlockerComp::HandleAttached);
        _listenedArea->OnItemDetached.Remove(this, &AreaEmojiPoseBlockerComp::HandleDetached);
    }
    _listenedArea = nullptr;
}

void AreaEmojiPoseBlockerComp::HandleAttached(ActionAreaAttach& /*area*/, ItemDraggable& item) {
    // The cast yields null for items that are not characters, and those get no command.
    if (auto* animal = dynamic_cast<Animal*>(&item)) {
        Commands::SetEmojiPoseActionEnable block(false);
        animal->ExecuteCommand(block);
    }
}

void AreaEmojiPoseBlockerComp::HandleDetached(ActionAreaAttach& /*area*/, ItemDraggable& item) {
    if (auto* animal = dynamic_cast<Animal*>(&item)) {
        Commands::SetEmojiPoseActionEnable allow(true);
        animal->ExecuteCommand(allow);
    }
}

} // namespace QV::Brel::Core::Animal2

ENGINE_REGISTER(QV::Brel::Core::Animal2::AreaEmojiPoseBlockerComp)
