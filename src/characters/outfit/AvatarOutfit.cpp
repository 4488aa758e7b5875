/*
 * Draws a character's clothes by turning piece names into definitions and their graphics into
 * renderer contents. A setter stores the name, finds the definition and fills the renderers of
 * that piece, passing null where there is nothing to draw. `SetOutfit` applies a whole suit
 * through those setters, and `Equip` adds permission checks, the replaced name and a notification
 * around a single one. Bottoms take an extra step, since a character that may not be naked falls
 * back to the default suit's bottom. The stored names are what `SyncDataTo` later writes out.
 */
#include "characters/outfit/AvatarOutfit.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/utils/AvatarUtils.h"
#include "framework/commands/ICommand.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

using engine::Ref;
using engine::VectorSpriteRenderer;

// Exposes the renderer references to reflection. No method below assigns them; they are only drawn
// to and shown or hidden.
void AvatarOutfit::Describe(engine::Type<AvatarOutfit>& type) {
    type.Field("_outfitTopFrontRenderer", &AvatarOutfit::_outfitTopFrontRenderer)
        .Field("_outfitTopBackRenderer", &AvatarOutfit::_outfitTopBackRenderer)
        .Field("_outfitLeftArmRenderer", &AvatarOutfit::_outfitLeftArmRenderer)
        .Field("_outfitLeftArmUpperRenderer", &AvatarOutfit::_outfitLeftArmUpperRenderer)
        .Field("_outfitLeftArmLowerRenderer", &AvatarOutfit::_outfitLeftArmLowerRenderer)
        .Field("_outfitRightArmRenderer", &AvatarOutfit::_outfitRightArmRenderer)
        .Field("_outfitRightArmUpperRenderer", &AvatarOutfit::_outfitRightArmUpperRenderer)
        .Field("_outfitRightArmLowerRenderer", &AvatarOutfit::_outfitRightArmLowerRenderer)
        .Field("_outfitBottomFrontRenderer", &AvatarOutfit::_outfitBottomFrontRenderer)
        .Field("_outfitBottomBackRenderer", &AvatarOutfit::_outfitBottomBackRenderer)
        .Field("_outfitLeftLegRenderer", &AvatarOutfit::_outfitLeftLegRenderer)
        .Field("_outfitLeftLegUpperRenderer", &AvatarOutfit::_outfitLeftLegUpperRenderer)
        .Field("_outfitLeftLegLowerRenderer", &AvatarOutfit::_outfitLeftLegLowerRenderer)
        .Field("_outfitRightLegRenderer", &AvatarOutfit::_outfitRightLegRenderer)
        .Field("_outfitRightLegUpperRenderer", &AvatarOutfit::_outfitRightLegUpperRenderer)
        .Field("_outfitRightLegLowerRenderer", &AvatarOutfit::_outfitRightLegLowerRenderer)
        .Field("_outfitLeftShoeRenderer", &AvatarOutfit::_outfitLeftShoeRenderer)
        .Field("_outfitRightShoeRenderer", &AvatarOutfit::_outfitRightShoeRenderer)
        .Field("_outfitLeftSockRenderer", &AvatarOutfit::_outfitLeftSockRenderer)
        .Field("_outfitRightSockRenderer", &AvatarOutfit::_outfitRightSockRenderer)
        .Field("_outfitNeckAccessoryRenderer", &AvatarOutfit::_outfitNeckAccessoryRenderer)
        .Field("_outfitLeftGloveHandRenderer", &AvatarOutfit::_outfitLeftGloveHandRenderer)
        .Field("_outfitLeftGloveArmUpperRenderer", &AvatarOutfit::_outfitLeftGloveArmUpperRenderer)
        .Field("_outfitLeftGloveArmLowerRenderer", &AvatarOutfit::_outfitLeftGloveArmLowerRenderer)
        .Field("_outfitLeftGloveArmRenderer", &AvatarOutfit::_outfitLeftGloveArmRenderer)
        .Field("_outfitRightGloveHandRenderer", &AvatarOutfit::_outfitRightGloveHandRenderer)
        .Field("_outfitRightGloveArmUpperRenderer", &AvatarOutfit::_outfitRightGloveArmUpperRenderer)
        .Field("_outfitRightGloveArmLowerRenderer", &AvatarOutfit::_outfitRightGloveArmLowerRenderer)
        .Field("_outfitRightGloveArmRenderer", &AvatarOutfit::_outfitRightGloveArmRenderer)
        .Field("_outfitBagRenderer", &AvatarOutfit::_outfitBagRenderer);
}

void AvatarOutfit::SetTop(const std::string& topName) {
    // The graphics below are picked with the `BodyType` of the moment, and a repeated name returns
    // before reaching that choice. `BodyType` therefore has to be right before the name is set.
    if (_outfitTop == topName) return;
    _outfitTop = topName;
    const auto* top = FindDefinition<AvatarOutfitTopDefinition>(AvatarVisualDefinitionType::Top, topName);
    SetPartGraphic(_outfitTopFrontRenderer, top ? &top->GetFrontGraphic(BodyType) : nullptr);
    // The back is left empty both for an unknown top and for one that hides its back; the front is
    // still drawn in the second case.
    SetPartGraphic(_outfitTopBackRenderer, top && !top->HideBackGraphic ? &top->GetBackGraphic(BodyType) : nullptr);
    // Sleeves have no per-build pictures.
    const SVGDataObject* arm = top ? &top->ArmGraphic : nullptr;
    const SVGDataObject* upper = top ? &top->ArmUpperGraphic : nullptr;
    const SVGDataObject* lower = top ? &top->ArmLowerGraphic : nullptr;
    // Left and right share the graphics. The whole arm and its upper and lower halves have their
    // own renderers, and all of them are filled here.
    SetPartGraphic(_outfitLeftArmRenderer, arm);
    SetPartGraphic(_outfitLeftArmUpperRenderer, upper);
    SetPartGraphic(_outfitLeftArmLowerRenderer, lower);
    SetPartGraphic(_outfitRightArmRenderer, arm);
    SetPartGraphic(_outfitRightArmUpperRenderer, upper);
    SetPartGraphic(_outfitRightArmLowerRenderer, lower);
}

// Only draws and leaves `_outfitBottom` to the caller. This lets `EnsureBottom` draw its
// replacement without going back through `SetBottom`, which would call it again.
void AvatarOutfit::DrawBottom(const std::string& bottomName) {
    const auto* bottom = FindDefinition<AvatarOutfitBottomDefinition>(AvatarVisualDefinitionType::Bottom, bottomName);
    SetPartGraphic(_outfitBottomFrontRenderer, bottom ? &bottom->GetFrontGraphic(BodyType) : nullptr);
    SetPartGraphic(_outfitBottomBackRenderer, bottom ? &bottom->GetBackGraphic(BodyType) : nullptr);
    const SVGDataObject* leg = bottom ? &bottom->LegGraphic : nullptr;
    const SVGDataObject* upper = bottom ? &bottom->LegUpperGraphic : nullptr;
    const SVGDataObject* lower = bottom ? &bottom->LegLowerGraphic : nullptr;
    SetPartGraphic(_outfitLeftLegRenderer, leg);
    SetPartGraphic(_outfitLeftLegUpperRenderer, upper);
    SetPartGraphic(_outfitLeftLegLowerRenderer, lower);
    SetPartGraphic(_outfitRightLegRenderer, leg);
    SetPartGraphic(_outfitRightLegUpperRenderer, upper);
    SetPartGraphic(_outfitRightLegLowerRenderer, lower);
}

void AvatarOutfit::SetBottom(const std::string& bottomName) {
    // A character that cannot wear bottoms ends with an empty name and cleared graphics whatever
    // was asked. It returns before `EnsureBottom`, so no default is put on either, even with
    // `AllowNaked` off.
    if (!CanEquipBottom) {
        _outfitBottom = std::string();
        DrawBottom(std::string());
        return;
    }
    if (_outfitBottom != bottomName) {
        _outfitBottom = bottomName;
        DrawBottom(bottomName);
    }
    // Runs even when the name did not change, because `AllowNaked` may have been switched off
    // since the last call.
    EnsureBottom();
}

// Replaces a bottom that has no definition by the default suit's. For example, with `AllowNaked`
// off, `SetBottom` with an unlisted name first stores that name and draws nothing, then this step
// finds no definition and overwrites both name and graphics. With `AllowNaked` on, the unlisted
// name stays stored.
void AvatarOutfit::EnsureBottom() {
    if (AllowNaked) return;
    if (FindDefinition<AvatarOutfitBottomDefinition>(AvatarVisualDefinitionType::Bottom, _outfitBottom)) return;
    const auto* suit = AvatarVisualDatabase::Instance().GetDefaultVisualDefinition<AvatarOutfitSuitDefinition>(
        AvatarVisualDefinitionType::OutfitSuit);
    if (!suit) {
        GameLogger::LogError(ClassName, "No default outfit suit definition found", &GetEntity());
        // Without a default suit the name stays as asked and the legs stay bare.
        return;
    }
    // Taken as it stands: the suit's bottom is not looked up again to see whether it exists.
    _outfitBottom = suit->Bottom;
    DrawBottom(suit->Bottom);
}

void AvatarOutfit::SetShoes(const std::string& shoesName) {
    if (_outfitShoes == shoesName) return;
    _outfitShoes = shoesName;
    const auto* shoes = FindDefinition<AvatarOutfitShoeDefinition>(AvatarVisualDefinitionType::Shoes, shoesName);
    // Shoes and socks come from the same definition, so changing the shoes changes the socks too.
    const SVGDataObject* shoe = shoes ? &shoes->GetShoeGraphic(BodyType) : nullptr;
    const SVGDataObject* sock = shoes ? &shoes->GetSockGraphic(BodyType) : nullptr;
    SetPartGraphic(_outfitLeftShoeRenderer, shoe);
    SetPartGraphic(_outfitRightShoeRenderer, shoe);
    SetPartGraphic(_outfitLeftSockRenderer, sock);
    SetPartGraphic(_outfitRightSockRenderer, sock);
}

void AvatarOutfit::SetGloves(const std::string& gloves) {
    if (_outfitGloves == gloves) return;
    _outfitGloves = gloves;
    const auto* glove = FindDefinition<AvatarGlovesDefinition>(AvatarVisualDefinitionType::Gloves, gloves);
    SetPartGraphic(_outfitLeftGloveHandRenderer, glove ? &glove->HandGraphic : nullptr);
    SetPartGraphic(_outfitLeftGloveArmRenderer, glove ? &glove->ArmGraphic : nullptr);
    SetPartGraphic(_outfitLeftGloveArmLowerRenderer, glove ? &glove->ArmLowerGraphic : nullptr);
    SetPartGraphic(_outfitLeftGloveArmUpperRenderer, glove ? &glove->ArmUpperGraphic : nullptr);
    // A single-sided glove is worn on the left. Its right renderers get null, which also clears
    // the right half of a pair worn before.
    bool right = glove && !glove->SingleSide;
    SetPartGraphic(_outfitRightGloveHandRenderer, right ? &glove->HandGraphic : nullptr);
    SetPartGraphic(_outfitRightGloveArmRenderer, right ? &glove->ArmGraphic : nullptr);
    SetPartGraphic(_outfitRightGloveArmLowerRenderer, right ? &glove->ArmLowerGraphic : nullptr);
    SetPartGraphic(_outfitRightGloveArmUpperRenderer, right ? &glove->ArmUpperGraphic : nullptr);
}

void AvatarOutfit::SetNeckAccessory(const std::string& neckAccessoryName) {
    if (_outfitNeckAccessory == neckAccessoryName) return;
    _outfitNeckAccessory = neckAccessoryName;
    // The neck accessory has one graphic for all builds, so `BodyType` plays no part here.
    const auto* neck =
        FindDefinition<AvatarNeckAccessoryDefinition>(AvatarVisualDefinitionType::NeckAccessory, neckAccessoryName);
    SetPartGraphic(_outfitNeckAccessoryRenderer, neck ? &neck->Graphic : nullptr);
}

void AvatarOutfit::SetBag(const std::string& bagName) {
    if (_outfitBag == bagName) return;
    _outfitBag = bagName;
    const auto* bag = FindDefinition<AvatarBagDefinition>(AvatarVisualDefinitionType::Bag, bagName);
    // The definition chooses between the build's own picture and the common one.
    SetPartGraphic(_outfitBagRenderer, bag ? &bag->GetGraphic(BodyType) : nullptr);
}

void AvatarOutfit::SetOutfit(const std::string& outfitName) {
    const auto* suit = FindDefinition<AvatarOutfitSuitDefinition>(AvatarVisualDefinitionType::OutfitSuit, outfitName);
    // An unknown suit turns into the default one unless the character may be naked.
    if (!suit && !AllowNaked)
        suit = AvatarVisualDatabase::Instance().GetDefaultVisualDefinition<AvatarOutfitSuitDefinition>(
            AvatarVisualDefinitionType::OutfitSuit);
    // Reached when the character may be naked, or when there is no default suit. Every piece is
    // taken off, including the neck accessory, gloves and bag that a suit may leave alone. In the
    // second case `SetBottom` still looks for a default bottom, finds none and logs it.
    if (!suit) {
        _outfitSuit.clear();
        SetTop("");
        SetBottom("");
        SetShoes("");
        SetNeckAccessory("");
        SetGloves("");
        SetBag("");
        return;
    }
    // The definition's own name is stored, not the argument, so after a fallback this names the
    // default suit. Changing single pieces later does not update it.
    _outfitSuit = suit->Name();
    SetTop(suit->Top);
    SetBottom(suit->Bottom);
    SetShoes(suit->Shoe);
    // These three are optional in a suit: a blank entry keeps what is worn, while a blank top,
    // bottom or shoe above is passed on. A suit with no top and no bag thus takes the top off but
    // leaves the current bag on.
    if (!IsBlank(suit->NeckAccessory)) SetNeckAccessory(suit->NeckAccessory);
    if (!IsBlank(suit->Glove)) SetGloves(suit->Glove);
    if (!IsBlank(suit->Bag)) SetBag(suit->Bag);
}

std::string AvatarOutfit::Equip(AvatarVisualDefinitionType definitionType, const std::string& definitionName,
                                bool& rejected) {
    // Starts as rejected so that the early returns below need not set it; it is cleared once a
    // setter has run.
    rejected = true;
    std::string replaced;
    switch (definitionType) {
    case AvatarVisualDefinitionType::Gloves:
        // The permission is tested here because `SetGloves` does not look at it. `SetBottom` alone
        // repeats its own test, so suits put on through `SetOutfit` pass by the other flags.
        if (!CanEquipGloves) return "";
        // The old name must be copied first, since the setter overwrites the field.
        replaced = _outfitGloves.value_or("");
        SetGloves(definitionName);
        break;
    case AvatarVisualDefinitionType::NeckAccessory:
        if (!CanEquipNeckAccessory) return "";
        replaced = _outfitNeckAccessory.value_or("");
        SetNeckAccessory(definitionName);
        break;
    case AvatarVisualDefinitionType::Top:
        if (!CanEquipTop) return "";
        replaced = _outfitTop.value_or("");
        SetTop(definitionName);
        break;
    case AvatarVisualDefinitionType::Bottom:
        if (!CanEquipBottom) return "";
        replaced = _outfitBottom.value_or("");
        // With `AllowNaked` off this may end in the default suit's bottom, so the stored name can
        // differ from `definitionName`.
        SetBottom(definitionName);
        break;
    case AvatarVisualDefinitionType::Shoes:
        if (!CanEquipShoes) return "";
        replaced = _outfitShoes.value_or("");
        SetShoes(definitionName);
        break;
    case AvatarVisualDefinitionType::Bag:
        if (!CanEquipBag) return "";
        replaced = _outfitBag.value_or("");
        SetBag(definitionName);
        break;
    default:
        // Suits are put on piece by piece by the commands.
        return "";
    }
    rejected = false;
    // Sent here and not in the setters, so loading or applying a suit through them stays silent.
    // It carries the name asked for, and is sent even if that piece was already worn.
    if (_notifyOutfitChanged) _notifyOutfitChanged(definitionType, definitionName, AvatarBodyPart::Hip);
    return replaced;
}

// Shows or hides the limb pieces by the body part that carries them. The torso, the front and back
// of the bottom, the neck accessory and the bag are not touched here.
void AvatarOutfit::SetVisibility(AvatarBodyPart visibility) {
    // Takes pointers because an initializer list copies its elements; this way the references
    // themselves are not copied.
    auto show = [](std::initializer_list<const Ref<VectorSpriteRenderer>*> renderers, bool visible) {
        for (const auto* renderer : renderers)
            AvatarUtils::SetVisibility(*renderer, visible);
    };
    show({&_outfitLeftArmRenderer, &_outfitLeftArmLowerRenderer, &_outfitLeftArmUpperRenderer},
         HasPart(visibility, AvatarBodyPart::LeftArm));
    // The whole glove, its arm pieces included, follows the hand and not the arm. A mask with the
    // left hand but without the left arm hides the sleeve and keeps the glove.
    show({&_outfitLeftGloveHandRenderer, &_outfitLeftGloveArmRenderer, &_outfitLeftGloveArmLowerRenderer,
          &_outfitLeftGloveArmUpperRenderer},
         HasPart(visibility, AvatarBodyPart::LeftHand));
    show({&_outfitRightArmRenderer, &_outfitRightArmLowerRenderer, &_outfitRightArmUpperRenderer},
         HasPart(visibility, AvatarBodyPart::RightArm));
    show({&_outfitRightGloveHandRenderer, &_outfitRightGloveArmRenderer, &_outfitRightGloveArmLowerRenderer,
          &_outfitRightGloveArmUpperRenderer},
         HasPart(visibility, AvatarBodyPart::RightHand));
    show({&_outfitLeftLegRenderer, &_outfitLeftLegUpperRenderer, &_outfitLeftLegLowerRenderer},
         HasPart(visibility, AvatarBodyPart::LeftLeg));
    show({&_outfitRightLegRenderer, &_outfitRightLegUpperRenderer, &_outfitRightLegLowerRenderer},
         HasPart(visibility, AvatarBodyPart::RightLeg));
    // Sock and shoe follow the foot, so they can stay visible while the trouser leg is hidden.
    show({&_outfitLeftSockRenderer, &_outfitLeftShoeRenderer}, HasPart(visibility, AvatarBodyPart::LeftFoot));
    show({&_outfitRightSockRenderer, &_outfitRightShoeRenderer}, HasPart(visibility, AvatarBodyPart::RightFoot));
}

// Writes the pieces but not the suit name. A piece that was never set is written as "", the same
// as one taken off.
void AvatarOutfit::SyncDataTo(AvatarCharacterData& data) const {
    data.OutfitTop = _outfitTop.value_or("");
    data.OutfitBottom = _outfitBottom.value_or("");
    data.OutfitShoes = _outfitShoes.value_or("");
    data.NeckAccessory = _outfitNeckAccessory.value_or("");
    data.Gloves = _outfitGloves.value_or("");
    data.Bag = _outfitBag.value_or("");
}

void AvatarOutfit::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    // Here `*this` has the concrete type `AvatarOutfit`, which decides the `Accept` overload; the
    // command then chooses what to do with it.
    command.Accept(*this);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarOutfit)
