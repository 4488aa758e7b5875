#pragma once

#include <string>

#include "characters/look/AgeType.h"
#include "characters/look/ColorReference.h"
#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Avatar {

/// A character's look as the game saves it: one definition name per part, five colours and the age. An empty name
/// means nothing of that kind.
class AvatarCharacterData final {
public:
    static void Describe(engine::Type<AvatarCharacterData>& type);

    Core::AgeType Age = Core::AgeType::Adult;
    std::string Body;
    std::string LeftArmSpecShape;
    std::string RightArmSpecShape;
    std::string LeftLegSpecShape;
    std::string RightLegSpecShape;
    std::string HeadShape;
    std::string LeftEyeShape;
    std::string LeftEyeballPattern;
    std::string RightEyeShape;
    std::string RightEyeballPattern;
    std::string EyebrowShape;
    std::string MouthShape;
    std::string NoseShape;
    std::string EarShape;
    std::string FacialHairShape;
    std::string FaceTraitsShape;
    std::string FaceDecorationShape;
    std::string CheekShape;
    std::string Hair;
    ColorReference SkinColor;
    ColorReference HairColor;
    ColorReference EyebrowColor;
    ColorReference EyesColor;
    ColorReference FacialHairColor;
    std::string NeckAccessory;
    std::string OutfitTop;
    std::string OutfitBottom;
    std::string OutfitShoes;
    std::string Gloves;
    std::string Bag;
    std::string BabyDiaper;
    std::string BabySwaddling;

    // Every field takes the other record's value, through the saved form, so that the two share nothing.
    void CopyFrom(const AvatarCharacterData& other);

    friend bool operator==(const AvatarCharacterData&, const AvatarCharacterData&) = default;
};

/// The fixed abilities of a character type: which clothes it may put on and whether it shows emoji.
class AvatarCharacterConstantData {
public:
    static void Describe(engine::Type<AvatarCharacterConstantData>& type);

    bool CanEquipOutfitSuit = false;
    bool CanEquipOutfitTop = false;
    bool CanEquipOutfitBottom = false;
    bool CanEquipOutfitShoes = false;
    bool CanEquipNeckAccessory = false;
    bool CanEquipGloves = false;
    bool CanEquipBag = false;
    bool CanUseEmoji = false;
    // The name of the type's outfit suit.
    std::string OutfitSuit;
    bool IsNew = false;
    bool IsHidden = false;

    friend bool operator==(const AvatarCharacterConstantData&, const AvatarCharacterConstantData&) = default;
};

/// The hat and glasses that a character wears as real items.
class AvatarAccessoryPresetsData {
public:
    static void Describe(engine::Type<AvatarAccessoryPresetsData>& type);

    std::string Glasses;
    bool ShouldUpdateGlasses = false;
    std::string Hat;
    bool ShouldUpdateHat = false;

    void CopyFrom(const AvatarAccessoryPresetsData& other);
    void Clear();
    // A hat or glasses that is not blank.
    bool HasAny() const;

    friend bool operator==(const AvatarAccessoryPresetsData&, const AvatarAccessoryPresetsData&) = default;
};

} // namespace QV::Brel::Core::Avatar
