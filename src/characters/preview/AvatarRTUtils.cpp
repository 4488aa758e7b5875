/*
 * Maps a definition kind and name to the fields of a look record, both to write a candidate and to
 * test whether it is shown. Writing and testing share two lookups, SingleField for kinds with one
 * field and ColorSlot for tint groups, so that both agree on the field; kinds that touch several
 * fields have their own cases. The visual database is asked about bodies, suits and colours, while
 * other names are stored as given, without a check.
 */
#include "characters/preview/AvatarRTUtils.h"

#include <string>

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "framework/kernel/Blank.h"

namespace QV::Brel::Core::Avatar {

namespace {

using JX::FromBrel::Utils::IsBlank;
using Type = AvatarVisualDefinitionType;

AvatarColorDefinition* ColorDefinition(std::string_view name) {
    return AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarColorDefinition>(Type::Color, name);
}

// The one field that shows a definition of the kind, for the kinds that have exactly one.
template <class Data>
auto* SingleField(Data& data, Type type) {
    using Field = decltype(&data.Body);
    // The pointer type follows the record, so a const record gives a pointer to const. It stays
    // null for kinds not listed below, such as EyeShape with its two fields, and callers must test
    // it.
    Field field = nullptr;
    switch (type) {
    case Type::HeadShape: field = &data.HeadShape; break;
    case Type::EyebrowShape: field = &data.EyebrowShape; break;
    case Type::NoseShape: field = &data.NoseShape; break;
    case Type::MouthShape: field = &data.MouthShape; break;
    case Type::EarShape: field = &data.EarShape; break;
    case Type::FacialHairShape: field = &data.FacialHairShape; break;
    case Type::FaceTraitsShape: field = &data.FaceTraitsShape; break;
    case Type::Body: field = &data.Body; break;
    case Type::Hair: field = &data.Hair; break;
    case Type::Gloves: field = &data.Gloves; break;
    case Type::NeckAccessory: field = &data.NeckAccessory; break;
    case Type::Bag: field = &data.Bag; break;
    case Type::BabyDiaper: field = &data.BabyDiaper; break;
    case Type::BabySwaddling: field = &data.BabySwaddling; break;
    case Type::Top: field = &data.OutfitTop; break;
    case Type::Bottom: field = &data.OutfitBottom; break;
    case Type::Shoes: field = &data.OutfitShoes; break;
    case Type::FaceDecoration: field = &data.FaceDecorationShape; break;
    default: break;
    }
    return field;
}

// Body types not named here count as Adult, so a new child or baby build needs a case of its own.
AgeType AgeOfBody(AvatarBodyType bodyType) {
    switch (bodyType) {
    case AvatarBodyType::ThinKid:
    case AvatarBodyType::BigKid: return AgeType::Child;
    case AvatarBodyType::Baby: return AgeType::Baby;
    default: return AgeType::Adult;
    }
}

// Wears the shape, or takes it off when it is worn already.
void ToggleSpec(std::string& field, std::string_view name) {
    // A different shape is replaced in one step, without being taken off first: a field holding A
    // that is given B holds B.
    if (field == name)
        field.clear();
    else
        field = name;
}

} // namespace

ColorReference& AvatarRTUtils::ColorSlot(AvatarCharacterData& data, AvatarTintGroup group) {
    // The switch lives in the const overload alone. Casting the const away is allowed because the
    // record arrived as non-const.
    return const_cast<ColorReference&>(ColorSlot(static_cast<const AvatarCharacterData&>(data), group));
}

const ColorReference& AvatarRTUtils::ColorSlot(const AvatarCharacterData& data, AvatarTintGroup group) {
    switch (group) {
    case AvatarTintGroup::HairGroup: return data.HairColor;
    case AvatarTintGroup::FacialHairGroup: return data.FacialHairColor;
    case AvatarTintGroup::EyesGroup: return data.EyesColor;
    case AvatarTintGroup::EyebrowGroup: return data.EyebrowColor;
    case AvatarTintGroup::SkinGroup: break;
    }
    // SkinGroup breaks out to this return, which also answers a value outside the enumerators, so
    // there is a slot to refer to in every case.
    return data.SkinColor;
}

void AvatarRTUtils::UpdateCharacterData(AvatarCharacterData& data, AvatarVisualDefinitionType type,
                                        std::string_view name) {
    switch (type) {
    case Type::EyeShape:
        data.LeftEyeShape = name;
        data.RightEyeShape = name;
        return;
    case Type::EyeballPattern:
        data.LeftEyeballPattern = name;
        data.RightEyeballPattern = name;
        return;
    case Type::Body:
        data.Body = name;
        // Age is derived from the body to keep the two in step: a ThinKid body makes the record a
        // Child.
        data.Age = AgeOfBody(AvatarVisualDatabase::Instance().GetBodyType(name));
        return;
    case Type::OutfitSuit: {
        AvatarVisualDatabase& database = AvatarVisualDatabase::Instance();
        auto* suit = database.GetVisualDefinition<AvatarOutfitSuitDefinition>(Type::OutfitSuit, name);
        // A suit name the database does not find falls back to its default suit; without a default
        // either, the record stays as it was.
        if (!suit) suit = database.GetDefaultVisualDefinition<AvatarOutfitSuitDefinition>(Type::OutfitSuit);
        if (!suit) return;
        data.OutfitTop = suit->Top;
        data.OutfitBottom = suit->Bottom;
        data.OutfitShoes = suit->Shoe;
        // Top, bottom and shoes are overwritten even by a blank name, but these three change only
        // when the suit names a piece. A look with gloves A keeps them under a suit whose Glove is
        // blank.
        if (!IsBlank(suit->Glove)) data.Gloves = suit->Glove;
        if (!IsBlank(suit->NeckAccessory)) data.NeckAccessory = suit->NeckAccessory;
        if (!IsBlank(suit->Bag)) data.Bag = suit->Bag;
        return;
    }
    case Type::Color: {
        // The definition's group picks the slot, and only the slot's Color is written;
        // UpdateColorData replaces the whole reference instead.
        if (AvatarColorDefinition* color = ColorDefinition(name)) ColorSlot(data, color->Group).Color = name;
        return;
    }
    default:
        // Arm and leg shapes end here and change nothing, since they need a side;
        // UpdateArmSpecData and UpdateLegSpecData write them.
        if (std::string* field = SingleField(data, type)) *field = name;
        return;
    }
}

bool AvatarRTUtils::IsSelected(const AvatarCharacterData& data, AvatarVisualDefinitionType type,
                               std::string_view name) {
    switch (type) {
    case Type::EyeShape: return data.LeftEyeShape == name && data.RightEyeShape == name;
    case Type::EyeballPattern: return data.LeftEyeballPattern == name && data.RightEyeballPattern == name;
    // One arm is enough, whereas eyes must match on both sides: A on the left arm and nothing on
    // the right still shows A. The empty name is refused because it would match a bare arm.
    case Type::ArmSpecShape: return !name.empty() && (data.LeftArmSpecShape == name || data.RightArmSpecShape == name);
    case Type::LegSpecShape: return !name.empty() && (data.LeftLegSpecShape == name || data.RightLegSpecShape == name);
    case Type::Color: {
        AvatarColorDefinition* color = ColorDefinition(name);
        // A name without a colour definition has no group to look in, so it never counts as shown.
        return color && ColorSlot(data, color->Group).Name() == color->Name();
    }
    default: {
        const std::string* field = SingleField(data, type);
        // An empty name does match here when the field is empty, unlike for arms and legs.
        return field && *field == name;
    }
    }
}

bool AvatarRTUtils::IsSelected(const AvatarAccessoryPresetsData& data, AvatarVisualDefinitionType type,
                               std::string_view name) {
    if (type == Type::Glasses) return data.Glasses == name;
    if (type == Type::Hat) return data.Hat == name;
    return false;
}

void AvatarRTUtils::UpdateColorData(AvatarCharacterData& data, const ColorReference& colorReference) {
    if (AvatarColorDefinition* color = ColorDefinition(colorReference.Name()))
        ColorSlot(data, color->Group) = colorReference;
}

void AvatarRTUtils::UpdatePresetsData(AvatarAccessoryPresetsData& presets, AvatarVisualDefinitionType type,
                                      std::string_view name) {
    if (type == Type::Glasses) {
        presets.Glasses = name;
        // The flag is raised even when the name equals the old one or is empty, so taking glasses
        // off is marked as a change too.
        presets.ShouldUpdateGlasses = true;
    } else if (type == Type::Hat) {
        presets.Hat = name;
        presets.ShouldUpdateHat = true;
    }
}

void AvatarRTUtils::UpdateArmSpecData(AvatarCharacterData& data, std::string_view name, AvatarBodyPart bodyParts) {
    // Each side toggles by itself: with A on the left arm and the right one bare, passing A for
    // both arms bares the left and puts A on the right.
    if (HasPart(bodyParts, AvatarBodyPart::LeftArm)) ToggleSpec(data.LeftArmSpecShape, name);
    if (HasPart(bodyParts, AvatarBodyPart::RightArm)) ToggleSpec(data.RightArmSpecShape, name);
}

void AvatarRTUtils::UpdateLegSpecData(AvatarCharacterData& data, std::string_view name, AvatarBodyPart bodyParts) {
    // An empty name bares each leg named, whatever it wore.
    if (HasPart(bodyParts, AvatarBodyPart::LeftLeg)) ToggleSpec(data.LeftLegSpecShape, name);
    if (HasPart(bodyParts, AvatarBodyPart::RightLeg)) ToggleSpec(data.RightLegSpecShape, name);
}

} // namespace QV::Brel::Core::Avatar
