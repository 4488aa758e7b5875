// What a character holds in its hands, wears as hat and glasses, and the clothes its equipment areas hand it.

#include <deque>

#include "characters/animal/Animal.h"
#include "characters/commands/AvatarEquipItem.h"
#include "characters/commands/AvatarLookCommands.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "engine/core/Entity.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/areas/ActionAreaSwap.h"
#include "items/equipment/ItemEquipment.h"
#include "items/equipment/ItemGlasses.h"
#include "items/equipment/ItemHat.h"
#include "items/factory/ItemFactory.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbUserDB.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/MySerializer.h"

namespace QV::Brel::Core {

namespace {

using Avatar::AvatarBodyPart;

// One shared bit is enough: mask 6 with part 2 gives 2, so true, while mask 4 with part 2 gives 0.
// A combined part matches when any of its bits is in the mask.
bool Has(AvatarBodyPart mask, AvatarBodyPart part) {
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(part)) != 0;
}

// Returns a snapshot without the empty references, so callers can detach or redirect items while
// looping over it.
std::vector<ItemDraggable*> PossessedItems(const ActionAreaAttach& area) {
    std::vector<engine::Ref<ItemDraggable>> held;
    area.GetPossessedObjects(held);
    std::vector<ItemDraggable*> items;
    for (const engine::Ref<ItemDraggable>& item : held)
        if (item) items.push_back(item.Get());
    return items;
}

// An empty name and one of spaces, tabs or line breaks both count as blank. For the hat and
// glasses presets, blank means take off and put nothing on.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

// Offers each item to the selected areas in order until one takes it. An area that accepts stays
// in the list and is offered the next item too. With both hands selected and two items, the left
// hand may take the first, refuse the second and drop out, and the right hand is then asked. Once
// every area has refused, the remaining items go straight to failedToAttach, which is appended to
// and not cleared.
void Animal::AttachToActionArea(AvatarBodyPart areas, std::span<ItemDraggable* const> itemsTryToAttach, bool useTween,
                                bool setInitialPositionToArea, std::vector<ItemDraggable*>& failedToAttach) {
    std::vector<ActionAreaAttach*> selected = SelectedAreas(areas);
    std::deque<ItemDraggable*> queue(itemsTryToAttach.begin(), itemsTryToAttach.end());
    while (!queue.empty()) {
        ItemDraggable* item = queue.front();
        queue.pop_front();
        if (!item) continue;
        bool attached = false;
        for (auto it = selected.begin(); it != selected.end();) {
            ActionAreaAttach* area = *it;
            // The item moves before the area is asked, so after a refusal it stays at the last
            // area tried.
            if (setInitialPositionToArea) item->Component::GetTransform().SetPosition(area->GetTransform().Position());
            if (area->TriggerAction(item, useTween, std::nullopt)) {
                attached = true;
                break;
            }
            // A refusing area is out of this call for the items after this one too.
            it = selected.erase(it);
        }
        if (!attached) failedToAttach.push_back(item);
    }
}

void Animal::EnableActionArea(AvatarBodyPart areas, ObjectState objectState) {
    for (ActionAreaAttach* area : SelectedAreas(areas))
        area->ToggleArea(objectState, true);
}

// Appends only what the areas really gave up; an item whose action could not be interrupted stays
// where it is and is not reported.
void Animal::TryReleaseItemsFrom(AvatarBodyPart areas, std::vector<ItemDraggable*>& releasedItems) {
    for (ActionAreaAttach* area : SelectedAreas(areas)) {
        std::vector<engine::Ref<ItemDraggable>> released;
        area->TryInterruptActionOnAllPossessed(released);
        for (const engine::Ref<ItemDraggable>& item : released)
            if (item) releasedItems.push_back(item.Get());
    }
}

int Animal::GetItemCount(AvatarBodyPart areas) {
    // The areas belong to the rig, so an unloaded character counts as holding nothing.
    if (!_avatar) return 0;
    int count = 0;
    for (ActionAreaAttach* area : SelectedAreas(areas))
        count += area->PossessedObjectsCount();
    // SelectedAreas covers only hands, hat and glasses, so the mouth is added here. One item in
    // the left hand and one in the mouth give 2 when both parts are asked for.
    if (Has(areas, AvatarBodyPart::Mouth))
        if (ActionAreaAttach* mouth = AreaOf(AvatarBodyPart::Mouth)) count += mouth->PossessedObjectsCount();
    return count;
}

void Animal::GetItemsFrom(AvatarBodyPart areas, std::vector<ItemDraggable*>& items) {
    if (!_avatar) return;
    for (ActionAreaAttach* area : SelectedAreas(areas))
        for (ItemDraggable* item : PossessedItems(*area))
            items.push_back(item);
}

void Animal::RedirectItems(AvatarBodyPart areas) {
    for (ActionAreaAttach* area : SelectedAreas(areas)) {
        // Only swap areas can redirect what they hold; other kinds are passed over.
        auto* slot = dynamic_cast<ActionAreaSwap*>(area);
        if (!slot) continue;
        for (ItemDraggable* item : PossessedItems(*slot))
            slot->RedirectCurrentItem(*item);
    }
}

// ---- equipment requests ----

void Animal::HandleRequestEquipItem(ItemDraggable& item, std::vector<engine::Ref<ActionArea>>& ignoreAreas) {
    auto* equipment = dynamic_cast<ItemEquipment*>(&item);
    if (!equipment) return;
    Avatar::Commands::AvatarEquipItem command(*equipment);
    ExecuteCommand(command);
    // After the command has run, its Item refers to the piece still without a place, and an empty
    // reference means nothing is left to settle.
    if (ItemEquipment* left = command.Item.Get()) SettleSwappedEquipment(*left, ignoreAreas);
}

// Finds a place for a leftover piece: left hand, right hand, then hat. If all refuse, the left
// hand's items are redirected and that hand is asked again. Only when this fails too is the piece
// put down near the character's base.
void Animal::SettleSwappedEquipment(ItemDraggable& item, std::span<const engine::Ref<ActionArea>> ignoreAreas) {
    for (AvatarBodyPart part : {AvatarBodyPart::LeftHand, AvatarBodyPart::RightHand, AvatarBodyPart::Hat})
        if (ActionAreaAttach* area = AreaOf(part); area && area->TriggerAction(&item, true, std::nullopt)) return;
    RedirectItems(AvatarBodyPart::LeftHand);
    if (ActionAreaAttach* left = AreaOf(AvatarBodyPart::LeftHand);
        left && left->TriggerAction(&item, true, std::nullopt))
        return;
    std::vector<ActionArea*> ignored;
    for (const engine::Ref<ActionArea>& area : ignoreAreas)
        if (area) ignored.push_back(area.Get());
    // The drop point lies 0.2 under the base: a base at (3, 1) gives (3, 0.8). The requester's
    // ignored areas are left out of this last search only, not out of the tries above.
    const engine::Vector3 below = GetPosition(AvatarBodyPart::Base) + engine::Vector3{0, -0.2f, 0};
    item.TryToAttach({}, ignored, engine::Vector2{below.x, below.y}, true);
}

void Animal::HandleRequestRemoveEquipment(QVCommon::QVRaycastHit hit, Avatar::AvatarVisualDefinitionType type,
                                          std::vector<engine::Ref<ActionArea>>& /*ignoreAreas*/) {
    Avatar::Commands::AvatarRemoveEquipment command(type, true);
    ExecuteCommand(command);
    ItemEquipment* removed = command.Item.Get();
    if (!removed) return;
    // The piece is brought to the touched point first, so the drag that starts from the same hit
    // begins under the pointer.
    removed->Component::GetTransform().SetPosition(hit.worldPosition);
    removed->StartDragging(hit);
}

// ---- hat and glasses presets ----

void Animal::CC_ChangeAccessoriesAccordingToPresets() {
    Avatar::AvatarAccessoryPresetsData& presets = _customizedData.PresetsData;
    // Read before Clear(), which wipes the answer.
    const bool hadAny = presets.HasAny();
    bool changed = false;
    if (presets.ShouldUpdateHat) changed = CC_ChangeHatTo(presets.Hat);
    // The call stands left of the || so that the glasses are handled even when the hat has already
    // changed.
    if (presets.ShouldUpdateGlasses) changed = CC_ChangeGlassesTo(presets.Glasses) || changed;
    // Presets apply once. They are cleared before either save below, so the stored record no
    // longer asks for them at the next set-up.
    presets.Clear();
    if (changed) {
        SaveAnimalHierarchy();
        return;
    }
    // Nothing worn has changed, for example because the preset names the hat already on, so
    // updating the character's own row is enough and the full hierarchy save is skipped.
    if (hadAny) WriteClearedPresetsToCharacterRow();
}

// Reads the character's row, replaces the customised data in its record and stores the row again.
// Without a user database, a row or a record it does nothing.
void Animal::WriteClearedPresetsToCharacterRow() {
    Database::GorbUserDB* userDB = Database::BrelNSS::UserDB();
    if (!userDB) return;
    std::optional<Database::CharacterObjectSaveData> row = userDB->FindCharacter(_animalType);
    if (!row) return;
    auto saveData = row->GetSaveData<std::shared_ptr<SaveData>>();
    if (!saveData) return;
    // Refreshes the look from the rig first, as the whole customised record is written and not
    // just the presets.
    UpdateDataFromRig(_customizedData.Data);
    SaveDataExt_SetCustomizedData(saveData->Extension, _customizedData);
    row->SetSaveData(saveData);
    userDB->UpdateCharacterData(std::span<const Database::CharacterObjectSaveData>(&*row, 1));
}

// An item that is not a hat never matches, so MakeSpaceForNewItem moves it out of the way. Names
// are compared exactly, including case.
bool Animal::IsSameHat(ItemDraggable& item, const std::string& hatName) {
    auto* hat = dynamic_cast<ItemHat*>(&item);
    return hat && hat->HatName() == hatName;
}

bool Animal::IsSameGlasses(ItemDraggable& item, const std::string& glassesName) {
    auto* glasses = dynamic_cast<ItemGlasses*>(&item);
    return glasses && glasses->GlassesName() == glassesName;
}

// Empties the area for a new piece, or returns false on meeting an item that hasSameItem
// recognises, which tells the caller to change nothing more. An area that was already empty gives
// true.
bool Animal::MakeSpaceForNewItem(ActionAreaAttach& area, const std::function<bool(ItemDraggable&)>& hasSameItem) {
    ActionAreaAttach* left = AreaOf(AvatarBodyPart::LeftHand);
    ActionAreaAttach* right = AreaOf(AvatarBodyPart::RightHand);
    for (ItemDraggable* item : PossessedItems(area)) {
        if (hasSameItem(*item)) return false;
        // Items marked as user spawned go back to their list. Others go to an empty hand, left
        // before right: with one item in the left hand and none in the right, the right hand gets
        // it.
        if (item->NSSUserSpawned()) {
            item->Detach();
            LocalSceneManager::OrphanAndReturnListPieces(*item);
        } else if (left && left->PossessedObjectsCount() == 0) {
            item->Detach();
            left->TriggerAction(item, true, std::nullopt);
        } else if (right && right->PossessedObjectsCount() == 0) {
            item->Detach();
            right->TriggerAction(item, true, std::nullopt);
        } else {
            item->Detach();
            // With no hand free, the item looks for a place elsewhere. The area being emptied is
            // excluded, or the item could land right back in it.
            std::vector<ActionArea*> ignored{&area};
            if (left) ignored.push_back(left);
            if (right) ignored.push_back(right);
            item->TryToAttach({}, ignored, std::nullopt, true);
        }
    }
    return true;
}

namespace {

// The look database's item template for worn hats or glasses; none, logged, when it has none.
std::shared_ptr<ItemDraggableTemplate> AccessoryTemplate(Avatar::AvatarVisualDefinitionType kind,
                                                         const engine::Object* context) {
    std::shared_ptr<ItemDraggableTemplate> itemTemplate;
    if (!Avatar::AvatarVisualDatabase::Instance().TryGetItemTemplate(kind, itemTemplate) || !itemTemplate) {
        GameLogger::LogError(Animal::ClassName, "The look database has no item template to wear", context);
        return nullptr;
    }
    return itemTemplate;
}

template <class T>
T* SpawnAccessory(const ItemDraggableTemplate& itemTemplate, ActionAreaAttach& area, const engine::Object* context) {
    ItemDraggable* spawned = ItemFactory::SpawnItemDraggable(itemTemplate);
    // The cast of a null spawn is null as well, so a failed spawn and an item of another class end
    // in the same logged error.
    auto* typed = dynamic_cast<T*>(spawned);
    if (!typed) {
        GameLogger::LogError(Animal::ClassName, "The look database's item template is of another kind", context);
        return nullptr;
    }
    typed->Component::GetTransform().SetPosition(area.GetTransform().Position());
    return typed;
}

} // namespace

// Returns true when what is worn may have changed, which makes the preset step save the hierarchy.
// False means no hat area, no template, or the named hat already on.
bool Animal::CC_ChangeHatTo(const std::string& hatName) {
    ActionAreaAttach* area = AreaOf(AvatarBodyPart::Hat);
    if (!area) return false;
    std::shared_ptr<ItemDraggableTemplate> itemTemplate;
    // Without a template the hat worn now stays on.
    if (!IsBlank(hatName) && !(itemTemplate = AccessoryTemplate(Avatar::AvatarVisualDefinitionType::Hat, this)))
        return false;
    const bool madeSpace = MakeSpaceForNewItem(*area, [&](ItemDraggable& item) { return IsSameHat(item, hatName); });
    // A blank name ends here with the area emptied. Past this line the name is not blank, so
    // itemTemplate has been fetched and can be dereferenced.
    if (!madeSpace || IsBlank(hatName)) return madeSpace;
    ItemHat* hat = SpawnAccessory<ItemHat>(*itemTemplate, *area, this);
    // Still true without a new hat, because the old one may already have been moved away and that
    // has to be saved.
    if (!hat) return true;
    hat->SetHat(hatName);
    hat->UpdateVisual();
    // A hat its area refuses even when forced looks for another place in the scene.
    if (!area->ForceTriggerAction(hat, std::nullopt)) hat->TryToAttach({}, std::nullopt, true);
    return true;
}

// Takes the same path as the hat: template first, then space, then the new piece, with the same
// meaning of the result.
bool Animal::CC_ChangeGlassesTo(const std::string& glassesName) {
    ActionAreaAttach* area = AreaOf(AvatarBodyPart::Glasses);
    if (!area) return false;
    std::shared_ptr<ItemDraggableTemplate> itemTemplate;
    if (!IsBlank(glassesName) && !(itemTemplate = AccessoryTemplate(Avatar::AvatarVisualDefinitionType::Glasses, this)))
        return false;
    const bool madeSpace =
        MakeSpaceForNewItem(*area, [&](ItemDraggable& item) { return IsSameGlasses(item, glassesName); });
    if (!madeSpace || IsBlank(glassesName)) return madeSpace;
    ItemGlasses* glasses = SpawnAccessory<ItemGlasses>(*itemTemplate, *area, this);
    if (!glasses) return true;
    // The name is set before the visual is refreshed, so the glasses already show the right look
    // when they reach the area.
    glasses->SetGlasses(glassesName);
    glasses->UpdateVisual();
    area->ForceTriggerAction(glasses, std::nullopt);
    return true;
}

} // namespace QV::Brel::Core
