/*
 * Describes both pet types for reflection: the pet adds no fields to its draggable base, the save
 * row lists its own two.
 */
#include "farm/pets/ItemPet.h"

#include "engine/reflect/Registry.h"

namespace MyGame::Pets {

void ItemPet::Describe(engine::Type<ItemPet>& type) {
    type.Base<QV::Brel::Core::ItemDraggable>();
}

void PetSaveData::Describe(engine::Type<PetSaveData>& type) {
    type.Field("PetId", &PetSaveData::PetId).Field("LastPlaceTime", &PetSaveData::LastPlaceTime);
}

} // namespace MyGame::Pets

ENGINE_REGISTER(MyGame::Pets::ItemPet)
ENGINE_REGISTER(MyGame::Pets::PetSaveData)
