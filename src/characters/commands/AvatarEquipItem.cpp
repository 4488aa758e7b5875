/*
 * Equips a piece on an outfit and works out what to hand back in Item. If Item is empty on entry,
 * the stored type and name are used and a replaced piece may be spawned; otherwise the dropped
 * item itself supplies them. A single dropped piece is then reused as the piece it replaced, while
 * a suit goes through six slots and is refilled or exchanged for one spawned piece. Callers read
 * Item after the command has run.
 */
#include "characters/commands/AvatarEquipItem.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/outfit/AvatarBabyOutfit.h"
#include "characters/outfit/AvatarOutfit.h"
#include "engine/core/Transform.h"
#include "items/equipment/ItemEquipment.h"
#include "items/factory/ItemFactory.h"
#include "items/outfit/ItemOutfitSuit.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core::Avatar::Commands {

using T = AvatarVisualDefinitionType;

namespace {

bool IsBlank(const std::string& name) {
    // An empty string counts as blank too, because the search finds nothing in it.
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The piece is worn now: one set out from the edit list goes back to it, as the next start would offer it.
void Orphan(ItemEquipment& item) {
    LocalSceneManager::OrphanAndReturnListPieces(item);
}

} // namespace

AvatarEquipItem::AvatarEquipItem(AvatarVisualDefinitionType type, std::string equipmentName,
                                 bool shouldSpawnReplacedEquipment)
    : _equipmentType(type), _equipmentName(std::move(equipmentName)),
      _shouldSpawnReplacedEquipment(shouldSpawnReplacedEquipment) {}

AvatarEquipItem::AvatarEquipItem(ItemEquipment& item)
    : Item(item), _equipmentType(item.VisualDefinitionType()), _equipmentName(item.EquipmentName()) {}

engine::Ref<ItemEquipment> AvatarEquipItem::SpawnEquipment(AvatarVisualDefinitionType type, const std::string& name) {
    std::shared_ptr<ItemDraggableTemplate> itemTemplate;
    if (!AvatarVisualDatabase::Instance().TryGetItemTemplate(type, itemTemplate) || !itemTemplate) return {};
    ItemDraggable* spawned = ItemFactory::SpawnItemDraggable(*itemTemplate);
    // The cast gives null both for a failed spawn and for an item that is not equipment, so one
    // check covers the two.
    auto* equipment = dynamic_cast<ItemEquipment*>(spawned);
    if (!equipment) return {};
    equipment->SetEquipmentName(name);
    return engine::Ref<ItemEquipment>(*equipment);
}

template <class Outfit>
void AvatarEquipItem::EquipByName(Outfit& outfit) {
    bool rejected = false;
    std::string replaced = outfit.Equip(_equipmentType, _equipmentName, rejected);
    if (rejected) return;
    // Taking a piece off runs through here with an empty name: the outfit returns the name that
    // was worn, and that piece is spawned with the same type.
    if (_shouldSpawnReplacedEquipment && !IsBlank(replaced)) Item = SpawnEquipment(_equipmentType, replaced);
}

void AvatarEquipItem::Accept(AvatarOutfit& outfit) {
    ItemEquipment* item = Item.Get();
    if (!item) {
        EquipByName(outfit);
        return;
    }
    if (auto* suit = dynamic_cast<ItemOutfitSuit*>(item)) {
        // An outfit that takes no suits leaves the suit in Item, only detached.
        if (!outfit.CanEquipOutfitSuit) {
            suit->Detach();
            return;
        }
        // The order matters: SuitSwap passes the replaced names to SetSuit by index, from 0 for
        // the top to 5 for the bag.
        const std::pair<T, std::string> pieces[] = {
            {T::Top, suit->TopName()},      {T::Bottom, suit->BottomName()},
            {T::Shoes, suit->ShoeName()},   {T::NeckAccessory, suit->NeckAccessoryName()},
            {T::Gloves, suit->GloveName()}, {T::Bag, suit->BagName()}};
        std::vector<std::pair<T, std::string>> replaced;
        // Slots the suit leaves blank are equipped as well, which takes off what was worn there.
        for (const auto& [type, name] : pieces) {
            bool rejected = false;
            replaced.emplace_back(type, outfit.Equip(type, name, rejected));
        }
        SuitSwap(replaced);
        return;
    }
    bool rejected = false;
    std::string replaced = outfit.Equip(item->VisualDefinitionType(), item->EquipmentName(), rejected);
    if (rejected) {
        // Every other path takes the piece out of where it lies; a refused one must not stay held there too.
        item->Detach();
        return;
    }
    SingleSwap(replaced);
}

void AvatarEquipItem::Accept(AvatarBabyOutfit& babyOutfit) {
    ItemEquipment* item = Item.Get();
    if (!item) {
        EquipByName(babyOutfit);
        return;
    }
    const T type = item->VisualDefinitionType();
    // Only these three kinds go on a baby; another piece is detached and stays in Item unchanged.
    if (type != T::BabyDiaper && type != T::BabySwaddling && type != T::NeckAccessory) {
        item->Detach();
        return;
    }
    bool rejected = false;
    std::string replaced = babyOutfit.Equip(type, item->EquipmentName(), rejected);
    if (rejected) {
        item->Detach();
        return;
    }
    SingleSwap(replaced);
}

void AvatarEquipItem::SingleSwap(const std::string& replaced) {
    // Item must be set here. The same object can simply be renamed because the replaced piece came
    // from the slot of its own type: dropping shirt A on a character wearing B leaves the item as
    // B. If nothing was worn, Item is cleared to tell the caller that nothing is left over.
    ItemEquipment& item = *Item;
    item.Detach();
    if (!IsBlank(replaced)) {
        item.SetEquipmentName(replaced);
        return;
    }
    Orphan(item);
    Item = nullptr;
}

void AvatarEquipItem::SuitSwap(const std::vector<std::pair<T, std::string>>& replaced) {
    // The reference cast throws std::bad_cast for anything but a suit, so the caller checks the
    // type first.
    auto& suit = dynamic_cast<ItemOutfitSuit&>(*Item);
    int taken = 0;
    for (const auto& entry : replaced)
        if (!IsBlank(entry.second)) ++taken;
    // Two or more replaced pieces go back into the suit object, blank slots included. With exactly
    // one, a suit would be the wrong container, so the loop below looks for that piece and spawns
    // it alone.
    if (taken > 1) {
        suit.Detach();
        suit.SetSuit(replaced[0].second, replaced[1].second, replaced[2].second, replaced[3].second, replaced[4].second,
                     replaced[5].second);
        return;
    }
    for (const auto& [type, name] : replaced) {
        if (IsBlank(name)) continue;
        engine::Ref<ItemEquipment> piece = SpawnEquipment(type, name);
        if (!piece) break;
        // The position is copied before Orphan, which may send the suit back to its list and away
        // from this spot.
        piece->GetTransform().SetPosition(suit.GetTransform().Position());
        Orphan(suit);
        Item = piece;
        return;
    }
    suit.Detach();
}

} // namespace QV::Brel::Core::Avatar::Commands
