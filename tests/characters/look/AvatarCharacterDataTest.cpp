/*
 * Checks the plain records that describe a character's look, without loading a database. The tests
 * fill in data, presets, outfit pieces or pose parameters directly, call one operation and read
 * the fields back. Between them they fix what blank means for each record: an absent colour name,
 * an empty or whitespace preset, a graphic that is none, and a parameter that was not set.
 */
#include <gtest/gtest.h>

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarCharacterDefinition.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/look/AvatarPoseParameters.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "engine/reflect/Json.h"

using namespace QV::Brel::Core::Avatar;

// A new look is a grown-up with nothing chosen: empty names and colours without a name.
TEST(AvatarCharacterDataTest, ANewLookHasNothingChosen) {
    AvatarCharacterData data;
    EXPECT_EQ(data.Age, QV::Brel::Core::AgeType::Adult);
    std::string json = engine::Serialize::ToJson(data);
    EXPECT_NE(json.find("\"Age\":\"Adult\""), std::string::npos) << json;
    // The colour is written as null, not as an empty string. The searched text stops right after
    // the 0, so it matches however the number's decimals are written.
    EXPECT_NE(json.find("\"SkinColor\":{\"Color\":null,\"Density\":0"), std::string::npos) << json;
    for (const ColorReference* color :
         {&data.SkinColor, &data.HairColor, &data.EyebrowColor, &data.EyesColor, &data.FacialHairColor}) {
        EXPECT_FALSE(color->Color.has_value());
        EXPECT_EQ(color->Density, 0.0f);
    }
    EXPECT_EQ(data, AvatarCharacterData{});
}

// A copy shares nothing with its source, keeps every field, and an unnamed colour stays unnamed.
TEST(AvatarCharacterDataTest, ACopyIsItsOwn) {
    AvatarCharacterData source;
    source.Age = QV::Brel::Core::AgeType::Baby;
    source.Body = "BodyBaby";
    source.BabySwaddling = "Sky";
    source.HairColor = {"Ginger", -0.25f};
    AvatarCharacterData copy;
    // Filled in beforehand so that the comparison below fails if CopyFrom skips fields that are
    // empty in the source.
    copy.OutfitTop = "left over";
    copy.CopyFrom(source);
    EXPECT_EQ(copy, source);
    // The source changes after the copy, in a nested colour and in a plain string, so any sharing
    // between the two would show in the checks that follow.
    source.HairColor.Color = "Ink";
    source.Body = "BodyThin";
    EXPECT_EQ(copy.HairColor.Name(), "Ginger");
    EXPECT_FLOAT_EQ(copy.HairColor.Density, -0.25f);
    EXPECT_EQ(copy.Body, "BodyBaby");
    EXPECT_FALSE(copy.SkinColor.Color.has_value());

    AvatarAccessoryPresetsData presets;
    presets.Hat = "HatBeanie";
    // The request to update the hat travels with the name; a copy that took the names alone would
    // lose it.
    presets.ShouldUpdateHat = true;
    AvatarAccessoryPresetsData presetsCopy;
    presetsCopy.CopyFrom(presets);
    presets.Hat.clear();
    EXPECT_EQ(presetsCopy.Hat, "HatBeanie");
    EXPECT_TRUE(presetsCopy.ShouldUpdateHat);
}

// One name with a visible character is enough, in either field. Spaces and tabs count as blank, so
// " \t" with "  " gives false.
TEST(AvatarCharacterDataTest, PresetsHaveAnyOnlyForANameThatIsNotBlank) {
    struct Case {
        const char* glasses;
        const char* hat;
        bool any;
    };
    for (Case c :
         {Case{"", "", false}, Case{" \t", "  ", false}, Case{"GlassesSun", "", true}, Case{"", "HatBeanie", true}}) {
        AvatarAccessoryPresetsData presets;
        presets.Glasses = c.glasses;
        presets.Hat = c.hat;
        EXPECT_EQ(presets.HasAny(), c.any) << "'" << c.glasses << "' '" << c.hat << "'";
        // Assigning the names directly does not go through any update call, so the flag is raised
        // by hand to show that Clear resets it along with the names.
        presets.ShouldUpdateGlasses = true;
        presets.Clear();
        EXPECT_FALSE(presets.HasAny());
        EXPECT_FALSE(presets.ShouldUpdateGlasses);
    }
}

// A build with an entry takes the entry's graphics, even a missing one; other builds take the piece's own.
TEST(AvatarCharacterDataTest, OverridesReplaceWholeEntries) {
    AvatarOutfitTopDefinition top;
    top.FrontGraphic = SVGDataObject("art/top_front");
    top.BackGraphic = SVGDataObject("art/top_back");
    // Indexing creates the entry for Big with just a front graphic. Its back graphic stays none,
    // and GetBackGraphic returns that instead of art/top_back, so an entry has to carry each
    // graphic its build should show.
    top.Overrides[AvatarBodyType::Big].FrontGraphic = SVGDataObject("art/top_front_big");
    EXPECT_EQ(top.GetFrontGraphic(AvatarBodyType::Big).ResourcePath(), "art/top_front_big");
    EXPECT_TRUE(top.GetBackGraphic(AvatarBodyType::Big).IsNone());
    EXPECT_EQ(top.GetFrontGraphic(AvatarBodyType::Thin).ResourcePath(), "art/top_front");
    EXPECT_EQ(top.GetBackGraphic(AvatarBodyType::Thin).ResourcePath(), "art/top_back");

    AvatarOutfitShoeDefinition shoes;
    shoes.ShoeGraphic = SVGDataObject("art/shoe");
    shoes.Overrides[AvatarBodyType::Baby].SockGraphic = SVGDataObject("art/sock_baby");
    EXPECT_TRUE(shoes.GetShoeGraphic(AvatarBodyType::Baby).IsNone());
    EXPECT_EQ(shoes.GetSockGraphic(AvatarBodyType::Baby).ResourcePath(), "art/sock_baby");
    EXPECT_EQ(shoes.GetShoeGraphic(AvatarBodyType::BigKid).ResourcePath(), "art/shoe");

    AvatarBagDefinition bag;
    bag.Graphic = SVGDataObject("art/bag");
    // The presence of the entry decides, not its content: even this empty one hides art/bag for
    // ThinKid.
    bag.Overrides[AvatarBodyType::ThinKid] = {};
    EXPECT_TRUE(bag.GetGraphic(AvatarBodyType::ThinKid).IsNone());
    EXPECT_EQ(bag.GetGraphic(AvatarBodyType::Big).ResourcePath(), "art/bag");
}

// A character type's suit gives its look the top, bottom and shoes only.
TEST(AvatarCharacterDataTest, ASuitDressesTopBottomAndShoes) {
    AvatarOutfitSuitDefinition suit;
    // The suit takes its name from the last part of this path, and SetOutfitSuit stores that name,
    // SuitCosy, in ConstantData.
    engine::ResourceAccess::SetPath(suit, "tables/Avatar/OutfitSuit/SuitCosy");
    suit.Top = "Sweater";
    suit.Bottom = "";
    suit.Shoe = "Boots";
    suit.Glove = "Mittens";
    suit.NeckAccessory = "Scarf";
    suit.Bag = "Satchel";
    AvatarCharacterDefinition character;
    // Set first to show that a blank piece of the suit still overwrites: the empty Bottom replaces
    // Jeans.
    character.Data.OutfitBottom = "Jeans";
    character.SetOutfitSuit(suit);
    EXPECT_EQ(character.Data.OutfitTop, "Sweater");
    EXPECT_EQ(character.Data.OutfitBottom, "");
    EXPECT_EQ(character.Data.OutfitShoes, "Boots");
    EXPECT_EQ(character.Data.Gloves, "");
    EXPECT_EQ(character.Data.NeckAccessory, "");
    EXPECT_EQ(character.Data.Bag, "");
    EXPECT_EQ(character.ConstantData.OutfitSuit, "SuitCosy");
}

// A parameter never set reads as empty, and one of another kind as none.
TEST(AvatarCharacterDataTest, UnsetPoseParametersAreEmpty) {
    AvatarPoseParameters parameters;
    EXPECT_TRUE(parameters.Get(AvatarPoseParameter::MatchingDuration).IsNone());
    EXPECT_EQ(parameters.TryGet<float>(AvatarPoseParameter::MatchingDuration), std::nullopt);
    // Stored as a whole number yet readable as a float, so 2 comes back as 2.0. The string below
    // gets no such conversion and reads as no value when asked for as a bool.
    parameters.Set(AvatarPoseParameter::MatchingDuration, 2);
    parameters.Set(AvatarPoseParameter::AnimatingPose, std::string("Wave"));
    EXPECT_EQ(parameters.TryGet<float>(AvatarPoseParameter::MatchingDuration), 2.0f);
    EXPECT_EQ(parameters.TryGet<bool>(AvatarPoseParameter::AnimatingPose), std::nullopt);
    EXPECT_EQ(parameters.TryGet<std::string>(AvatarPoseParameter::AnimatingPose), "Wave");
    parameters.Clear();
    EXPECT_TRUE(parameters.Empty());
}
