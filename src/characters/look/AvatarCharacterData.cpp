/*
 * Gives the look records their field names and copies two of them by writing them to JSON and
 * reading them back. The names registered in Describe are what that round trip works from, so they
 * decide what CopyFrom carries over. The accessory record can also be emptied and asked whether it
 * holds anything.
 */
#include "characters/look/AvatarCharacterData.h"

#include "engine/reflect/Json.h"
#include "framework/kernel/Blank.h"

namespace QV::Brel::Core::Avatar {

// A new member of the record needs a line here too. Without one, CopyFrom would set it to its
// default value instead of the other record's, while the defaulted comparison would still count
// it.
void AvatarCharacterData::Describe(engine::Type<AvatarCharacterData>& type) {
    using D = AvatarCharacterData;
    type.Field("Age", &D::Age)
        .Field("Body", &D::Body)
        .Field("LeftArmSpecShape", &D::LeftArmSpecShape)
        .Field("RightArmSpecShape", &D::RightArmSpecShape)
        .Field("LeftLegSpecShape", &D::LeftLegSpecShape)
        .Field("RightLegSpecShape", &D::RightLegSpecShape)
        .Field("HeadShape", &D::HeadShape)
        .Field("LeftEyeShape", &D::LeftEyeShape)
        .Field("LeftEyeballPattern", &D::LeftEyeballPattern)
        .Field("RightEyeShape", &D::RightEyeShape)
        .Field("RightEyeballPattern", &D::RightEyeballPattern)
        .Field("EyebrowShape", &D::EyebrowShape)
        .Field("MouthShape", &D::MouthShape)
        .Field("NoseShape", &D::NoseShape)
        .Field("EarShape", &D::EarShape)
        .Field("FacialHairShape", &D::FacialHairShape)
        .Field("FaceTraitsShape", &D::FaceTraitsShape)
        .Field("FaceDecorationShape", &D::FaceDecorationShape)
        .Field("CheekShape", &D::CheekShape)
        .Field("Hair", &D::Hair)
        .Field("SkinColor", &D::SkinColor)
        .Field("HairColor", &D::HairColor)
        .Field("EyebrowColor", &D::EyebrowColor)
        .Field("EyesColor", &D::EyesColor)
        .Field("FacialHairColor", &D::FacialHairColor)
        .Field("NeckAccessory", &D::NeckAccessory)
        .Field("OutfitTop", &D::OutfitTop)
        .Field("OutfitBottom", &D::OutfitBottom)
        .Field("OutfitShoes", &D::OutfitShoes)
        .Field("Gloves", &D::Gloves)
        .Field("Bag", &D::Bag)
        .Field("BabyDiaper", &D::BabyDiaper)
        .Field("BabySwaddling", &D::BabySwaddling);
}

// The other record is turned into text before this one is assigned, so copying a record onto
// itself keeps its values.
void AvatarCharacterData::CopyFrom(const AvatarCharacterData& other) {
    // A fresh record first: the saved form leaves out nothing, but a field it lacked would otherwise keep our value.
    AvatarCharacterData copy;
    engine::Serialize::FromJson(engine::Serialize::ToJson(other), copy, "AvatarCharacterData");
    *this = std::move(copy);
}

// This record has no CopyFrom of its own; ordinary assignment copies it.
void AvatarCharacterConstantData::Describe(engine::Type<AvatarCharacterConstantData>& type) {
    using D = AvatarCharacterConstantData;
    type.Field("CanEquipOutfitSuit", &D::CanEquipOutfitSuit)
        .Field("CanEquipOutfitTop", &D::CanEquipOutfitTop)
        .Field("CanEquipOutfitBottom", &D::CanEquipOutfitBottom)
        .Field("CanEquipOutfitShoes", &D::CanEquipOutfitShoes)
        .Field("CanEquipNeckAccessory", &D::CanEquipNeckAccessory)
        .Field("CanEquipGloves", &D::CanEquipGloves)
        .Field("CanEquipBag", &D::CanEquipBag)
        .Field("CanUseEmoji", &D::CanUseEmoji)
        .Field("OutfitSuit", &D::OutfitSuit)
        .Field("IsNew", &D::IsNew)
        .Field("IsHidden", &D::IsHidden);
}

// Each name is registered along with its update flag, so a copy carries pending updates as well.
void AvatarAccessoryPresetsData::Describe(engine::Type<AvatarAccessoryPresetsData>& type) {
    using D = AvatarAccessoryPresetsData;
    type.Field("Glasses", &D::Glasses)
        .Field("ShouldUpdateGlasses", &D::ShouldUpdateGlasses)
        .Field("Hat", &D::Hat)
        .Field("ShouldUpdateHat", &D::ShouldUpdateHat);
}

// Replaces the whole record, as the copy for the look does: a hat set here is lost when the other
// record has none.
void AvatarAccessoryPresetsData::CopyFrom(const AvatarAccessoryPresetsData& other) {
    AvatarAccessoryPresetsData copy;
    engine::Serialize::FromJson(engine::Serialize::ToJson(other), copy, "AvatarAccessoryPresetsData");
    *this = std::move(copy);
}

// Brings the record back to its freshly made state. The update flags are dropped as well, so
// clearing does not by itself mark the hat or glasses for an update.
void AvatarAccessoryPresetsData::Clear() {
    Hat.clear();
    Glasses.clear();
    ShouldUpdateHat = false;
    ShouldUpdateGlasses = false;
}

// Looks at the names alone: a record with ShouldUpdateHat set but both names empty counts as
// having nothing.
bool AvatarAccessoryPresetsData::HasAny() const {
    return !JX::FromBrel::Utils::IsBlank(Glasses) || !JX::FromBrel::Utils::IsBlank(Hat);
}

} // namespace QV::Brel::Core::Avatar

// Registration stands outside the namespace, hence the full names.
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarCharacterData)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarCharacterConstantData)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarAccessoryPresetsData)
