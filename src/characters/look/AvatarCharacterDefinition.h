#pragma once

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarVisualDefinition.h"
#include "scene/ids/AnimalType.h"

namespace QV::Brel::Core::Avatar {

class AvatarOutfitSuitDefinition;

/// The default look of one character type, with the type's abilities and the hat and glasses it starts with.
class AvatarCharacterDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarCharacterDefinition>& type);
    AvatarCharacterDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Character) {}

    // Takes the suit's top, bottom and shoes into the look and its name into the abilities; the suit's gloves, neck
    // accessory and bag are not taken.
    void SetOutfitSuit(const AvatarOutfitSuitDefinition& suit);

    Core::AnimalType AnimalType = Core::AnimalType::None;
    AvatarCharacterData Data;
    AvatarCharacterConstantData ConstantData;
    // Stored as "AccessoryPresets" by older tables, which are read into it too.
    AvatarAccessoryPresetsData PresetsData;
};

} // namespace QV::Brel::Core::Avatar
