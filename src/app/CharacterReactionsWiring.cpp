/*
 * Installs the hook that finds the animal behind an action area, giving null unless the area is an
 * animal hand slot and its owner is an Animal.
 */
#include "app/CharacterReactionsWiring.h"

#include "characters/animal/Animal.h"
#include "items/areas/ActionAreaAnimalHandSlot.h"
#include "items/draggable/ItemDraggableServices.h"

namespace gorb {

void WireCharacterReactions() {
    using namespace QV::Brel::Core;
    ItemDraggableServices::Current().HandSlotOwner = [](ActionArea& area) -> SaveableObject* {
        if (!dynamic_cast<ActionAreaAnimalHandSlot*>(&area)) return nullptr;
        return dynamic_cast<Animal*>(area.Owner().Get());
    };
}

} // namespace gorb
