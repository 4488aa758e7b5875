/*
 * Keeps the worn hat and glasses names in step with the items in two attach areas, and reports
 * changes through one callback. A change comes either from the `CC_` setters, which destroy the
 * old item and spawn a new one, or from the area events, whose handlers copy the name off the
 * item. Both ways write the same name fields, and `GetBodyVisibility` derives from them which body
 * parts stay visible. `Configure` has to run while playing before events or notifications arrive.
 */
#include "characters/outfit/AvatarAccessoryPresets.h"

#include "characters/rig/AvatarDefinitionLookup.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "framework/commands/ICommand.h"
#include "items/equipment/ItemGlasses.h"
#include "items/equipment/ItemHat.h"
#include "items/factory/ItemFactory.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

void AvatarAccessoryPresets::Describe(engine::Type<AvatarAccessoryPresets>& type) {
    type.Field("_hatArea", &AvatarAccessoryPresets::_hatArea)
        .Field("_glassesArea", &AvatarAccessoryPresets::_glassesArea);
}

void AvatarAccessoryPresets::Configure(NotifyAccessoryChanged notifyAccessoryChanged) {
    // Outside play neither the callback is stored nor the areas followed, so the setters still
    // work but notify nobody.
    if (!engine::Application::IsPlaying()) return;
    _notifyAccessoryChanged = std::move(notifyAccessoryChanged);
    // The rig is configured again at each load: follow the areas once.
    if (_following) return;
    // Set once, whichever areas exist, so both area references must be in place before the first
    // call that gets here. The callback above is still replaced at each call.
    _following = true;
    if (_hatArea) {
        _hatArea->OnItemInPosition.Add(this, &AvatarAccessoryPresets::HandleHatInPosition);
        _hatArea->OnItemDetached.Add(this, &AvatarAccessoryPresets::HandleHatDetached);
    }
    if (_glassesArea) {
        _glassesArea->OnItemInPosition.Add(this, &AvatarAccessoryPresets::HandleGlassesInPosition);
        _glassesArea->OnItemDetached.Add(this, &AvatarAccessoryPresets::HandleGlassesDetached);
    }
}

void AvatarAccessoryPresets::Notify(AvatarVisualDefinitionType kind, const std::string& name) {
    if (_notifyAccessoryChanged) _notifyAccessoryChanged(kind, name);
}

// Treats a kind other than `Hat` as glasses. The item is initialised, given its name, moved to the
// area and scaled before the area takes it; the final initialisation comes last, once the item has
// been handed to the area.
bool AvatarAccessoryPresets::PutOn(ActionAreaAttach& area, AvatarVisualDefinitionType kind, const std::string& name) {
    bool hat = kind == AvatarVisualDefinitionType::Hat;
    int itemId = hat ? ItemHat::Hat2ItemID : ItemGlasses::Glasses2ItemID;
    ItemDraggable* item = nullptr;
    ItemHat* madeHat = nullptr;
    ItemGlasses* madeGlasses = nullptr;
    if (hat) {
        if ((madeHat = ItemFactory::InstantiateItem<ItemHat>(itemId))) {
            madeHat->Initialize();
            madeHat->SetHat(name);
            item = madeHat;
        }
    } else if ((madeGlasses = ItemFactory::InstantiateItem<ItemGlasses>(itemId))) {
        madeGlasses->Initialize();
        madeGlasses->SetGlasses(name);
        item = madeGlasses;
    }
    if (!item) {
        GameLogger::LogError(ClassName, "No item template to wear " + name, &GetEntity());
        return false;
    }
    // Made where it is worn, so that the area places it on its anchor rather than at the nearest edge to the
    // origin; worn, it is full size.
    item->GetTransform().SetPosition(area.GetTransform().Position());
    if (madeHat) madeHat->ResetScale(true);
    if (madeGlasses) madeGlasses->ResetScale(true);
    // Hands the item over from code, without a player's drag.
    area.ForceTriggerAction(item, std::nullopt);
    item->ToggleObject(ObjectState::InActive, true);
    item->PostInitializeAfterHierarchyInitialized();
    return true;
}

// An unset name equals no string, so the first call passes this test even with "" and clears
// whatever item the area holds. Later calls with the same name do nothing.
void AvatarAccessoryPresets::CC_SetHat(const std::string& hatName) {
    if (_hatName == hatName) return;
    // Without an item to show the new piece the worn one stays on (the factory has logged the missing template).
    if (_hatArea && !IsBlank(hatName) && !ItemFactory::LoadItemResource(ItemHat::Hat2ItemID)) return;
    // From here the old piece is given up; the template check above comes first so that a failure
    // leaves both name and item as they were.
    _hatName = hatName;
    if (_hatArea) {
        DeletePossessedItems(*_hatArea);
        if (!IsBlank(hatName)) PutOn(*_hatArea, AvatarVisualDefinitionType::Hat, hatName);
    }
    // Read from the field, not the argument, because the area handlers write to it too.
    Notify(AvatarVisualDefinitionType::Hat, *_hatName);
}

// Follows the same steps as `CC_SetHat`, on the glasses area and name.
void AvatarAccessoryPresets::CC_SetGlasses(const std::string& glassesName) {
    if (_glassesName == glassesName) return;
    // Without an item to show the new piece the worn one stays on (the factory has logged the missing template).
    if (_glassesArea && !IsBlank(glassesName) && !ItemFactory::LoadItemResource(ItemGlasses::Glasses2ItemID)) return;
    _glassesName = glassesName;
    if (_glassesArea) {
        DeletePossessedItems(*_glassesArea);
        if (!IsBlank(glassesName)) PutOn(*_glassesArea, AvatarVisualDefinitionType::Glasses, glassesName);
    }
    Notify(AvatarVisualDefinitionType::Glasses, *_glassesName);
}

void AvatarAccessoryPresets::HandleHatInPosition(ActionAreaAttach&, ItemDraggable& item) {
    // The area reports items as `ItemDraggable`; those that are not hats leave the stored name
    // alone.
    auto* hat = dynamic_cast<ItemHat*>(&item);
    if (!hat) return;
    _hatName = hat->HatName();
    Notify(AvatarVisualDefinitionType::Hat, *_hatName);
}

void AvatarAccessoryPresets::HandleHatDetached(ActionAreaAttach&, ItemDraggable& item) {
    if (!dynamic_cast<ItemHat*>(&item)) return;
    // Becomes an empty name rather than unset, so a following `CC_SetHat("")` returns at once.
    _hatName = std::string();
    Notify(AvatarVisualDefinitionType::Hat, "");
}

void AvatarAccessoryPresets::HandleGlassesInPosition(ActionAreaAttach&, ItemDraggable& item) {
    auto* glasses = dynamic_cast<ItemGlasses*>(&item);
    if (!glasses) return;
    _glassesName = glasses->GlassesName();
    Notify(AvatarVisualDefinitionType::Glasses, *_glassesName);
}

void AvatarAccessoryPresets::HandleGlassesDetached(ActionAreaAttach&, ItemDraggable& item) {
    if (!dynamic_cast<ItemGlasses*>(&item)) return;
    _glassesName = std::string();
    Notify(AvatarVisualDefinitionType::Glasses, "");
}

// Starts from all parts and takes away what the hat hides. A name without a definition hides
// nothing.
AvatarBodyPart AvatarAccessoryPresets::GetBodyVisibFromHat(const std::string& hatName) {
    const auto* hat = FindDefinition<AvatarHatDefinition>(AvatarVisualDefinitionType::Hat, hatName);
    if (!hat) return AvatarBodyPart::All;
    AvatarBodyPart mask = AvatarBodyPart::All;
    if (hat->HideFrontHair) mask &= ~AvatarBodyPart::FrontHair;
    if (hat->HideBackHair) mask &= ~AvatarBodyPart::BackHair;
    return mask;
}

// Works like the hat mask, but glasses or a mask can hide the head as well.
AvatarBodyPart AvatarAccessoryPresets::GetBodyVisibFromGlasses(const std::string& glassesName) {
    const auto* glasses = FindDefinition<AvatarGlassesDefinition>(AvatarVisualDefinitionType::Glasses, glassesName);
    if (!glasses) return AvatarBodyPart::All;
    AvatarBodyPart mask = AvatarBodyPart::All;
    if (glasses->HideFrontHair) mask &= ~AvatarBodyPart::FrontHair;
    if (glasses->HideBackHair) mask &= ~AvatarBodyPart::BackHair;
    if (glasses->HideHead) mask &= ~AvatarBodyPart::Head;
    return mask;
}

AvatarBodyPart AvatarAccessoryPresets::GetBodyVisibility() const {
    std::string hat = HatName();
    std::string glasses = GlassesName();
    AvatarBodyPart hatMask = IsBlank(hat) ? AvatarBodyPart::All : GetBodyVisibFromHat(hat);
    AvatarBodyPart glassesMask = IsBlank(glasses) ? AvatarBodyPart::All : GetBodyVisibFromGlasses(glasses);
    // A part stays visible only if both masks keep it: a hat that hides the front hair and glasses
    // that hide the head together remove both parts.
    return hatMask & glassesMask;
}

// Works in two passes, so that no entity is destroyed while the holder's children are being
// walked. Children without an `ItemDraggable` are left in place.
std::vector<engine::Ref<engine::Entity>> AvatarAccessoryPresets::DeletePossessedItems(ActionAreaAttach& area) {
    std::vector<engine::Ref<engine::Entity>> collected;
    engine::Entity& holder = area.GetEntity();
    for (const auto& child : holder.Children()) {
        auto item = child->GetComponent<ItemDraggable>();
        if (!item) continue;
        area.RemovePossessedObject(*item);
        collected.emplace_back(child.get());
    }
    for (const auto& entity : collected) {
        // A reference may be empty by now, and dereferencing it would fail.
        if (!entity) continue;
        if (engine::Application::IsPlaying())
            engine::Runtime::Destroy(*entity);
        else
            engine::Runtime::DestroyImmediate(*entity);
    }
    return collected;
}

void AvatarAccessoryPresets::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarAccessoryPresets)
