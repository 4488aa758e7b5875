/*
 * Tells the engine's reflection which fields the two saved character records have and under which
 * names, then registers both types and a wrapped look.
 */
#include "characters/animal/Animal2CustomizedData.h"
#include "characters/animal/AnimalInSceneData.h"
#include "scene/saveable/SaveData.h"

namespace QV::Brel::Core::Animal2 {

void AnimalInSceneData::Describe(engine::Type<AnimalInSceneData>& type) {
    type.Field("IsDirty", &AnimalInSceneData::IsDirty);
}

// These are the same six fields that operator== compares. A new field has to be added in both
// places, or it is compared but not described, or the reverse.
void Animal2CustomizedData::Describe(engine::Type<Animal2CustomizedData>& type) {
    type.Field("Data", &Animal2CustomizedData::Data)
        .Field("PresetsData", &Animal2CustomizedData::PresetsData)
        .Field("IsHidden", &Animal2CustomizedData::IsHidden)
        .Field("IsNew", &Animal2CustomizedData::IsNew)
        .Field("Usage", &Animal2CustomizedData::Usage)
        .Field("IsFavouriteInDock", &Animal2CustomizedData::IsFavouriteInDock);
}

} // namespace QV::Brel::Core::Animal2

ENGINE_REGISTER(QV::Brel::Core::Animal2::AnimalInSceneData)
ENGINE_REGISTER(QV::Brel::Core::Animal2::Animal2CustomizedData)
// A look kept beside the character's own, under a key of its record.
ENGINE_REGISTER(QV::Brel::Core::SaveValue<QV::Brel::Core::Avatar::AvatarCharacterData>)
