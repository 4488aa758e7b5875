#pragma once

#include <string>

#include "characters/commands/AvatarCommand.h"
#include "characters/look/AvatarEnums.h"
#include "engine/core/Object.h"

namespace QV::Brel::Core {
class ItemEquipment;
}

namespace QV::Brel::Core::Avatar::Commands {

/// Puts a piece on a character, by name or from a dropped item, and hands back what is left over: the dropped item
/// turned into the piece it replaced, a piece spawned for the replaced name, or none.
class AvatarEquipItem : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    AvatarEquipItem(AvatarVisualDefinitionType type, std::string equipmentName, bool shouldSpawnReplacedEquipment);
    explicit AvatarEquipItem(ItemEquipment& item);

    void Accept(AvatarOutfit& outfit) override;
    void Accept(AvatarBabyOutfit& babyOutfit) override;

    // The dropped item going in; what is left over coming out.
    engine::Ref<ItemEquipment> Item;

    // The item template of the kind, spawned as a user-spawned item of the current location and named; none
    // without a template.
    static engine::Ref<ItemEquipment> SpawnEquipment(AvatarVisualDefinitionType type, const std::string& name);

private:
    template <class Outfit>
    void EquipByName(Outfit& outfit);
    void SingleSwap(const std::string& replaced);
    void SuitSwap(const std::vector<std::pair<AvatarVisualDefinitionType, std::string>>& replaced);

    AvatarVisualDefinitionType _equipmentType = AvatarVisualDefinitionType::None;
    std::string _equipmentName;
    bool _shouldSpawnReplacedEquipment = true;
};

/// Takes a piece off: equipping an empty name.
class AvatarRemoveEquipment : public AvatarEquipItem {
public:
    AvatarRemoveEquipment(AvatarVisualDefinitionType type, bool shouldSpawnItem)
        : AvatarEquipItem(type, "", shouldSpawnItem) {}
};

} // namespace QV::Brel::Core::Avatar::Commands
