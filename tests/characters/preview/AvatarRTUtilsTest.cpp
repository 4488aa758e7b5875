/*
 * Checks the helpers that apply a picked item to a character's look or presets and tell whether
 * the record shows it. Previews sets up a shared database first, because the helpers take no
 * database argument yet need its definitions to find a body's build, a suit's pieces or a colour's
 * group. Most picks write a name into the matching field, while arm and leg shapes switch on and
 * off for each limb. Hats and glasses go to a separate presets record, and that test runs without
 * any content.
 */
#include <gtest/gtest.h>

#include "characters/LookContent.h"
#include "characters/preview/AvatarRTUtils.h"

using namespace QV::Brel::Core::Avatar;
using QV::Brel::Core::AgeType;
using Type = AvatarVisualDefinitionType;

namespace {

// Bodies of three builds, a suit without gloves, a default suit, and a colour of each of two groups.
void Previews(test::LookContent& content) {
    std::string baby = content.Definition("Body", "BodyBaby", "AvatarBodyDefinition", R"("AvatarBodyType": "Baby")");
    std::string kid = content.Definition("Body", "BodyBigKid", "AvatarBodyDefinition", R"("AvatarBodyType": "BigKid")");
    std::string big = content.Definition("Body", "BodyBig", "AvatarBodyDefinition", R"("AvatarBodyType": "Big")");
    // Glove is empty and Bag is a single space, so the suit has two forms of a blank piece.
    std::string sailor = content.Definition("OutfitSuit", "Sailor", "AvatarOutfitSuitDefinition",
                                            R"("Top": "StripedTop", "Bottom": "NavyShorts", "Shoe": "Boots",
                                               "Glove": "", "NeckAccessory": "Scarf", "Bag": " ")");
    // The default suit names no glove, neck accessory or bag at all.
    std::string plain = content.Definition("OutfitSuit", "Plain", "AvatarOutfitSuitDefinition",
                                           R"("Top": "Tee", "Bottom": "Jeans", "Shoe": "Sneakers")");
    std::string auburn = content.Definition("Color", "Auburn", "AvatarColorDefinition", R"("Group": "HairGroup")");
    std::string grey = content.Definition("Color", "Grey", "AvatarColorDefinition", R"("Group": "EyebrowGroup")");
    // The returned database is not kept; the call matters for setting up the content that the
    // helpers look up afterwards.
    content.Database(R"("_shapeDefinitions": {
        "Body": { "Definitions": [")" +
                     baby + R"(", ")" + kid + R"(", ")" + big + R"("] },
        "OutfitSuit": { "Definitions": [")" +
                     sailor + R"(", ")" + plain + R"("] },
        "Color": { "Definitions": [")" +
                     auburn + R"(", ")" + grey + R"("] } },
      "_defaultShapeDefinitions": { "OutfitSuit": ")" +
                     plain + R"(" })");
}

} // namespace

// The age follows from the body's build, not from its name. A body that the database does not list
// is still stored by name and counts as Adult.
TEST(AvatarRTUtilsTest, ABodyBringsTheAgeOfItsBuild) {
    test::LookContent content;
    Previews(content);
    struct Case {
        const char* body;
        AgeType age;
    };
    for (Case c : {Case{"BodyBaby", AgeType::Baby}, Case{"BodyBigKid", AgeType::Child}, Case{"BodyBig", AgeType::Adult},
                   Case{"Unlisted", AgeType::Adult}}) {
        SCOPED_TRACE(c.body);
        AvatarCharacterData data;
        // The age starts at a value other than the expected one, so the check passes only if the
        // update wrote it. A case that expects Baby starts as Adult, and the others start as Baby.
        data.Age = c.age == AgeType::Baby ? AgeType::Adult : AgeType::Baby;
        AvatarRTUtils::UpdateCharacterData(data, Type::Body, c.body);
        EXPECT_EQ(data.Body, c.body);
        EXPECT_EQ(data.Age, c.age);
    }
}

// Blank pieces are handled differently here than by AvatarCharacterDefinition::SetOutfitSuit,
// which writes an empty bottom over the old one and leaves out gloves, neck accessory and bag.
// This update does pass on the neck accessory, and it leaves a field alone when the suit's piece
// is blank.
TEST(AvatarRTUtilsTest, ASuitDressesTheLookAndKeepsWhatItLeavesBlank) {
    test::LookContent content;
    Previews(content);
    AvatarCharacterData data;
    data.Gloves = "Mittens";
    data.Bag = "Satchel";
    AvatarRTUtils::UpdateCharacterData(data, Type::OutfitSuit, "Sailor");
    EXPECT_EQ(data.OutfitTop, "StripedTop");
    EXPECT_EQ(data.OutfitBottom, "NavyShorts");
    EXPECT_EQ(data.OutfitShoes, "Boots");
    // Neither kind of blank, the empty glove or the lone space for the bag, replaces what was
    // worn.
    EXPECT_EQ(data.Gloves, "Mittens");
    EXPECT_EQ(data.NeckAccessory, "Scarf");
    EXPECT_EQ(data.Bag, "Satchel");
    // An unlisted suit is the default one; a suit never counts as shown.
    AvatarRTUtils::UpdateCharacterData(data, Type::OutfitSuit, "Unlisted");
    EXPECT_EQ(data.OutfitTop, "Tee");
    EXPECT_EQ(data.OutfitShoes, "Sneakers");
    // False even though the look now wears Plain's top and shoes: the record is not compared with
    // a suit's pieces.
    EXPECT_FALSE(AvatarRTUtils::IsSelected(data, Type::OutfitSuit, "Plain"));
}

// Each kind writes its own field(s), and the record then shows it; the kinds a look does not name change nothing.
TEST(AvatarRTUtilsTest, EachKindWritesTheFieldsThatShowIt) {
    test::LookContent content;
    Previews(content);
    // Pointers to members let one loop test kinds with different fields. The second is null unless
    // the kind writes a pair, as the eye shapes and eyeball patterns do.
    struct Case {
        Type type;
        std::string AvatarCharacterData::*first;
        std::string AvatarCharacterData::*second;
    };
    using D = AvatarCharacterData;
    for (Case c :
         {Case{Type::HeadShape, &D::HeadShape, nullptr}, Case{Type::EyeShape, &D::LeftEyeShape, &D::RightEyeShape},
          Case{Type::EyeballPattern, &D::LeftEyeballPattern, &D::RightEyeballPattern},
          Case{Type::EyebrowShape, &D::EyebrowShape, nullptr}, Case{Type::NoseShape, &D::NoseShape, nullptr},
          Case{Type::MouthShape, &D::MouthShape, nullptr}, Case{Type::EarShape, &D::EarShape, nullptr},
          Case{Type::FacialHairShape, &D::FacialHairShape, nullptr},
          Case{Type::FaceTraitsShape, &D::FaceTraitsShape, nullptr}, Case{Type::Hair, &D::Hair, nullptr},
          Case{Type::Gloves, &D::Gloves, nullptr}, Case{Type::NeckAccessory, &D::NeckAccessory, nullptr},
          Case{Type::Bag, &D::Bag, nullptr}, Case{Type::BabyDiaper, &D::BabyDiaper, nullptr},
          Case{Type::BabySwaddling, &D::BabySwaddling, nullptr}, Case{Type::Top, &D::OutfitTop, nullptr},
          Case{Type::Bottom, &D::OutfitBottom, nullptr}, Case{Type::Shoes, &D::OutfitShoes, nullptr},
          Case{Type::FaceDecoration, &D::FaceDecorationShape, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A fresh record for each case keeps an earlier pick from making a later check pass. The
        // check before the update also guards against an IsSelected that says yes to everything.
        AvatarCharacterData data;
        EXPECT_FALSE(AvatarRTUtils::IsSelected(data, c.type, "Picked"));
        AvatarRTUtils::UpdateCharacterData(data, c.type, "Picked");
        EXPECT_EQ(data.*c.first, "Picked");
        if (c.second) {
            EXPECT_EQ(data.*c.second, "Picked");
            // Both must show it.
            data.*c.second = "Other";
            // With left Picked and right Other the pair is not selected. The field is put back
            // afterwards for the final check.
            EXPECT_FALSE(AvatarRTUtils::IsSelected(data, c.type, "Picked"));
            data.*c.second = "Picked";
        }
        EXPECT_TRUE(AvatarRTUtils::IsSelected(data, c.type, "Picked"));
    }
    AvatarCharacterData data;
    // Seven kinds run over one record, which must still equal a new one at the end. Arm and leg
    // shapes, hats and glasses have update methods of their own, so this general one passes them
    // by.
    for (Type type : {Type::CheekShape, Type::ArmSpecShape, Type::LegSpecShape, Type::Hat, Type::Glasses,
                      Type::Character, Type::None})
        AvatarRTUtils::UpdateCharacterData(data, type, "Picked");
    EXPECT_EQ(data, AvatarCharacterData{});
    // For a kind without a field, an empty name does not count as a match either.
    EXPECT_FALSE(AvatarRTUtils::IsSelected(data, Type::CheekShape, ""));
}

// The definition's group picks the slot: Auburn belongs to HairGroup and lands in HairColor, and
// Grey belongs to EyebrowGroup and lands in EyebrowColor.
TEST(AvatarRTUtilsTest, AColourGoesToTheSlotOfItsGroup) {
    test::LookContent content;
    Previews(content);
    AvatarCharacterData data;
    data.HairColor = {"Black", 0.5f};
    AvatarRTUtils::UpdateCharacterData(data, Type::Color, "Auburn");
    EXPECT_EQ(data.HairColor, (ColorReference{"Auburn", 0.5f})) << "the density stays";
    EXPECT_TRUE(AvatarRTUtils::IsSelected(data, Type::Color, "Auburn"));
    EXPECT_FALSE(AvatarRTUtils::IsSelected(data, Type::Color, "Grey")) << "an eyebrow colour reads the eyebrows";
    // This call takes a whole reference, so it writes the density as well, while
    // UpdateCharacterData has just a name and leaves the old density in place.
    AvatarRTUtils::UpdateColorData(data, {"Grey", -0.25f});
    EXPECT_EQ(data.EyebrowColor, (ColorReference{"Grey", -0.25f}));
    EXPECT_TRUE(AvatarRTUtils::IsSelected(data, Type::Color, "Grey"));
    // An unlisted colour has no slot.
    AvatarCharacterData before = data;
    AvatarRTUtils::UpdateCharacterData(data, Type::Color, "Unlisted");
    AvatarRTUtils::UpdateColorData(data, {"Unlisted", 1.0f});
    // Compared with a snapshot, so a stray write to any compared field would show, not just one to
    // the hair or eyebrows.
    EXPECT_EQ(data, before);
    EXPECT_FALSE(AvatarRTUtils::IsSelected(data, Type::Color, "Unlisted"));
}

// An update works as a switch for each limb in the mask: a limb that already has the named shape
// loses it, and another limb gets it. Limbs outside the mask stay as they are.
TEST(AvatarRTUtilsTest, SpecShapesGoOnAndComeOffByLimb) {
    test::LookContent content;
    Previews(content);
    AvatarCharacterData data;
    data.LeftArmSpecShape = "Cast";
    // One call does both: the left arm starts with Cast and ends empty, the right arm starts empty
    // and ends with Cast.
    AvatarRTUtils::UpdateArmSpecData(data, "Cast", AvatarBodyPart::LeftArm | AvatarBodyPart::RightArm);
    EXPECT_EQ(data.LeftArmSpecShape, "");
    EXPECT_EQ(data.RightArmSpecShape, "Cast");
    // One limb with the shape is enough, unlike the eyes, where both sides must match. The empty
    // name is not selected, although the left arm is empty now.
    EXPECT_TRUE(AvatarRTUtils::IsSelected(data, Type::ArmSpecShape, "Cast"));
    EXPECT_FALSE(AvatarRTUtils::IsSelected(data, Type::ArmSpecShape, ""));
    // The arm bit in the mask is ignored by the leg update, so Peg reaches the right leg alone.
    AvatarRTUtils::UpdateLegSpecData(data, "Peg", AvatarBodyPart::RightLeg | AvatarBodyPart::LeftArm);
    EXPECT_EQ(data.LeftLegSpecShape, "");
    EXPECT_EQ(data.RightLegSpecShape, "Peg");
    EXPECT_EQ(data.LeftArmSpecShape, "") << "arms are not legs";
    EXPECT_TRUE(AvatarRTUtils::IsSelected(data, Type::LegSpecShape, "Peg"));
    // Repeating the same name for the same leg takes it off again.
    AvatarRTUtils::UpdateLegSpecData(data, "Peg", AvatarBodyPart::RightLeg);
    EXPECT_FALSE(AvatarRTUtils::IsSelected(data, Type::LegSpecShape, "Peg"));
}

// Each of the two kinds raises its own flag, so picking a hat does not ask for the glasses to be
// updated. Other kinds, such as Top, leave the presets unchanged and do not count as selected in
// them.
TEST(AvatarRTUtilsTest, PresetsTakeHatsAndGlassesAndAskToBeApplied) {
    AvatarAccessoryPresetsData presets;
    AvatarRTUtils::UpdatePresetsData(presets, Type::Hat, "Beret");
    AvatarRTUtils::UpdatePresetsData(presets, Type::Top, "Tee");
    EXPECT_EQ(presets.Hat, "Beret");
    EXPECT_TRUE(presets.ShouldUpdateHat);
    EXPECT_FALSE(presets.ShouldUpdateGlasses);
    AvatarRTUtils::UpdatePresetsData(presets, Type::Glasses, "Round");
    EXPECT_TRUE(presets.ShouldUpdateGlasses);
    EXPECT_TRUE(AvatarRTUtils::IsSelected(presets, Type::Hat, "Beret"));
    EXPECT_TRUE(AvatarRTUtils::IsSelected(presets, Type::Glasses, "Round"));
    EXPECT_FALSE(AvatarRTUtils::IsSelected(presets, Type::Top, "Tee"));
}
