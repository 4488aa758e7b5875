/*
 * Builds small sets of JSON content through test::LookContent, loads the avatar database from them
 * and checks what its lookups return. Definition hands back a path for each definition, List joins
 * such paths into the list of one kind, and content.Database turns the table text into the
 * database under test, so the definitions have to exist before the table that names them. Bad
 * content shows up in two ways: a faulty list throws while the database loads, whereas a repeated
 * character type is noted in content.Errors and loading goes on. The last test needs no content
 * and checks which kind numbers count as equipment.
 */
#include <gtest/gtest.h>

#include "characters/LookContent.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/database/AvatarVisualDefinitionTypeHelper.h"
#include "characters/look/AvatarBodyDefinitions.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "engine/core/Random.h"

using namespace QV::Brel::Core::Avatar;
using QV::Brel::Core::AnimalType;
using K = AvatarVisualDefinitionType;

namespace {

// Joins the paths into the JSON object that holds one kind's list. The word null is written
// without quotes, so it becomes a JSON null and not a path: List({"a", "null"}) gives {
// "Definitions": ["a", null] }.
std::string List(std::initializer_list<std::string> paths) {
    std::string text = "{ \"Definitions\": [";
    bool first = true;
    for (const std::string& path : paths) {
        text += (first ? "" : ", ") + (path == "null" ? path : "\"" + path + "\"");
        first = false;
    }
    return text + "] }";
}

} // namespace

// Names resolve within their kind only; a missing name, a null one and an unlisted kind find nothing.
TEST(AvatarVisualDatabaseTest, NamesResolveWithinTheirKind) {
    test::LookContent content;
    // Both definitions are called Round on purpose: a lookup that ignored the kind could return
    // the same object for both.
    std::string round = content.Definition("HeadShape", "Round", "AvatarHeadShapeDefinition");
    std::string arch = content.Definition("EyebrowShape", "Round", "AvatarShapeDefinition",
                                          "\"VisualDefinitionType\": \"EyebrowShape\"");
    AvatarVisualDatabase& db = content.Database("\"_shapeDefinitions\": { \"HeadShape\": " + List({round, "null"}) +
                                                ", \"EyebrowShape\": " + List({arch}) + " }");
    AvatarVisualDefinition* head = db.GetVisualDefinition(K::HeadShape, "Round");
    ASSERT_NE(head, nullptr);
    EXPECT_NE(dynamic_cast<AvatarHeadShapeDefinition*>(head), nullptr);
    EXPECT_EQ(head->Name(), "Round");
    EXPECT_NE(db.GetVisualDefinition(K::EyebrowShape, "Round"), head);
    EXPECT_EQ(db.GetVisualDefinition(K::HeadShape, ""), nullptr);
    // A colour reference without a colour supplies the unnamed case, next to the plain empty
    // string above.
    EXPECT_EQ(db.GetVisualDefinition(K::HeadShape, ColorReference{}.Name()), nullptr);
    EXPECT_EQ(db.GetVisualDefinition(K::Color, "Round"), nullptr);
    // The typed lookup finds the head shape but cannot give it as a body, so it returns null and
    // does not throw. TryGetFirstVisualDefinition treats the same mismatch differently, as a later
    // test shows.
    EXPECT_EQ(db.GetVisualDefinition<AvatarBodyDefinition>(K::HeadShape, "Round"), nullptr);
    // The authored list keeps its missing entry.
    ASSERT_NE(db.GetDefinitionList(K::HeadShape), nullptr);
    EXPECT_EQ(db.GetDefinitionList(K::HeadShape)->Definitions.size(), 2u);
    EXPECT_TRUE(content.Errors.empty());
}

// A list that holds a definition of another kind, or a name twice, is refused when the database loads.
TEST(AvatarVisualDatabaseTest, AListOfTheWrongKindOrWithANameTwiceFailsTheLoad) {
    struct Case {
        const char* what;
        bool twice;
    };
    for (Case c : {Case{"wrong kind", false}, Case{"name twice", true}}) {
        SCOPED_TRACE(c.what);
        test::LookContent content;
        std::string a = content.Definition("HeadShape", "Round", "AvatarHeadShapeDefinition");
        // The first argument differs while the name stays Round, so the list gets two separate
        // definitions with one name and not one path listed twice.
        std::string b = c.twice ? content.Definition("HeadShape2", "Round", "AvatarHeadShapeDefinition")
                                : content.Definition("Body", "Thin", "AvatarBodyDefinition");
        // The table is written and mounted by hand so that the first use of the database falls
        // inside EXPECT_THROW. Going through content.Database would load it too early and the
        // exception would end the test.
        content.Write("tables/AvatarVisualDatabase.json",
                      "{ \"_shapeDefinitions\": { \"HeadShape\": " + List({a, b}) + " } }");
        content.Mount();
        EXPECT_THROW(AvatarVisualDatabase::Instance(), engine::ContentError);
    }
}

// Two definitions of one character type: one error, and the first is the one found. Missing entries are passed over.
TEST(AvatarVisualDatabaseTest, TheFirstDefinitionOfACharacterTypeWins) {
    test::LookContent content;
    std::string first = content.Definition("Character", "First", "AvatarCharacterDefinition",
                                           "\"AnimalType\": \"Human01\", \"Data\": { \"Body\": \"A\" }");
    std::string second = content.Definition("Character", "Second", "AvatarCharacterDefinition",
                                            "\"AnimalType\": \"Human01\", \"Data\": { \"Body\": \"B\" }");
    std::string other =
        content.Definition("Character", "Other", "AvatarCharacterDefinition",
                           "\"AnimalType\": \"CustomCharacter01\", \"AccessoryPresets\": { \"Hat\": \"Cap\" }");
    // The list opens with a null, so the search for character types has to step over it before it
    // reaches the first Human01.
    AvatarVisualDatabase& db =
        content.Database("\"_shapeDefinitions\": { \"Character\": " + List({"null", first, second, other}) + " }");
    AvatarCharacterDefinition* found = nullptr;
    ASSERT_TRUE(db.TryGetCharacterDefinition(AnimalType::Human01, found));
    EXPECT_EQ(found->Name(), "First");
    // Unlike a repeated name, a repeated character type does not stop the load; the later
    // definition is reported and the earlier one keeps its place.
    ASSERT_EQ(content.Errors.size(), 1u);
    EXPECT_NE(content.Errors[0].find("Found duplicated character definition for Human01"), std::string::npos);
    // The older name of the presets is still read.
    ASSERT_TRUE(db.TryGetCharacterDefinition(AnimalType::CustomCharacter01, found));
    EXPECT_EQ(found->PresetsData.Hat, "Cap");
    // At this point found still holds the CustomCharacter01 definition, so the null check below
    // proves that a failed lookup resets its output.
    EXPECT_FALSE(db.TryGetCharacterDefinition(AnimalType::Human20, found));
    EXPECT_EQ(found, nullptr);
}

// The first definition, the defaults, the colours of a group and the body builds.
TEST(AvatarVisualDatabaseTest, FirstDefaultsColoursAndBodies) {
    test::LookContent content;
    std::string big = content.Definition("Body", "Big", "AvatarBodyDefinition", "\"AvatarBodyType\": \"Big\"");
    std::string skin = content.Definition("Color", "Peach", "AvatarColorDefinition", "\"Group\": \"SkinGroup\"");
    std::string hair = content.Definition("Color", "Ink", "AvatarColorDefinition", "\"Group\": \"HairGroup\"");
    std::string skin2 = content.Definition("Color", "Cocoa", "AvatarColorDefinition", "\"Group\": \"SkinGroup\"");
    std::string suit = content.Definition("OutfitSuit", "Everyday", "AvatarOutfitSuitDefinition");
    // The table names these templates by path without the extension, for instance templates/Thin
    // for templates/Thin.json.
    content.Write("templates/Thin.json", R"({ "name": "Thin" })");
    content.Write("templates/Big.json", R"({ "name": "Big" })");
    // The gaps matter as much as the entries: Hat has an empty list and Glasses none, BabyDiaper
    // has no default, and the default skin colour, Cocoa, is not the first one listed, Peach.
    AvatarVisualDatabase& db = content.Database(
        "\"_shapeDefinitions\": { \"Body\": " + List({big}) + ", \"Color\": " + List({"null", skin, hair, skin2}) +
        ", \"Hat\": { \"Definitions\": [] } }, \"_defaultShapeDefinitions\": { \"OutfitSuit\": \"" + suit +
        "\" }, \"_defaultColorDefinitions\": { \"SkinGroup\": \"" + skin2 +
        "\" }, \"_avatarBodies\": { \"Thin\": \"templates/Thin\", \"Big\": \"templates/Big\" }");

    AvatarBodyDefinition* body = nullptr;
    EXPECT_TRUE(db.TryGetFirstVisualDefinition(K::Body, body));
    EXPECT_EQ(body->Name(), "Big");
    AvatarShapeDefinition* shape = nullptr;
    // Asking for the first definition as an unrelated type throws, while having no definition to
    // give is an ordinary false.
    EXPECT_THROW(db.TryGetFirstVisualDefinition(K::Body, shape), engine::InvalidCastError);
    AvatarHatDefinition* hat = nullptr;
    EXPECT_FALSE(db.TryGetFirstVisualDefinition(K::Hat, hat));
    // A kind with no list at all behaves like the Hat kind, whose list is empty.
    EXPECT_FALSE(db.TryGetFirstVisualDefinition(K::Glasses, hat));

    ASSERT_NE(db.GetDefaultVisualDefinition<AvatarOutfitSuitDefinition>(K::OutfitSuit), nullptr);
    // The default exists but is a suit, so asking for it as a body gives null.
    EXPECT_EQ(db.GetDefaultVisualDefinition<AvatarBodyDefinition>(K::OutfitSuit), nullptr);
    EXPECT_EQ(db.GetDefaultVisualDefinition<AvatarBabyDiaperDefinition>(K::BabyDiaper), nullptr);
    EXPECT_EQ(db.GetDefaultColorName(AvatarTintGroup::SkinGroup), "Cocoa");
    EXPECT_EQ(db.GetDefaultColorName(AvatarTintGroup::EyesGroup), "");

    std::vector<AvatarColorDefinition*> skins;
    db.GetColorDefinitions(AvatarTintGroup::SkinGroup, skins);
    // Of the four entries, the null and the HairGroup colour drop out, and the other two keep
    // their order in the list.
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0]->Name(), "Peach");
    EXPECT_EQ(skins[1]->Name(), "Cocoa");
    // The first listed, not the default.
    EXPECT_EQ(db.FirstColorOrDefault(AvatarTintGroup::SkinGroup)->Name(), "Peach");
    EXPECT_EQ(db.FirstColorOrDefault(AvatarTintGroup::EyesGroup), nullptr);

    EXPECT_EQ(db.GetBodyType("Big"), AvatarBodyType::Big);
    // An unknown body name falls back to Thin, and GetAvatar by name follows the same fallback to
    // the Thin template. No body definition called Thin is needed for this, just its entry in
    // _avatarBodies.
    EXPECT_EQ(db.GetBodyType("Unlisted"), AvatarBodyType::Thin);
    ASSERT_NE(db.GetAvatar("Unlisted"), nullptr);
    EXPECT_EQ(db.GetAvatar("Unlisted")->ResourcePath(), "templates/Thin");
    EXPECT_EQ(db.GetAvatar("Big")->ResourcePath(), "templates/Big");
    // Asked by build and not by name, there is no fallback: Baby has no template in the table, so
    // the result is null.
    EXPECT_EQ(db.GetAvatar(AvatarBodyType::Baby), nullptr);
    std::shared_ptr<QV::Brel::Core::ItemDraggableTemplate> item;
    EXPECT_FALSE(db.TryGetItemTemplate(K::Hat, item));
    // The table sets no such size, so 2.5 is the value the database has by itself.
    EXPECT_FLOAT_EQ(db.SmallItemUnifiedSize(), 2.5f);
}

// A random pose comes from its category only; each of its poses can come.
TEST(AvatarVisualDatabaseTest, ARandomPoseComesFromItsCategory) {
    test::LookContent content;
    std::string wave = content.Definition("Pose", "Wave", "AvatarPoseDefinition", "\"Category\": \"Cheer\"");
    std::string jump = content.Definition("Pose", "Jump", "AvatarPoseDefinition", "\"Category\": \"Cheer\"");
    std::string spin = content.Definition("Pose", "Spin", "AvatarPoseDefinition", "\"Category\": \"Dance\"");
    AvatarVisualDatabase& db =
        content.Database("\"_shapeDefinitions\": { \"Pose\": " + List({wave, "null", spin, jump}) + " }");
    EXPECT_EQ(db.GetRandomPoseFrom(PoseCategory::Yoga), nullptr);
    // Spin is the sole Dance pose among three, so a draw over the whole list would be likely to
    // return another pose within five tries.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(db.GetRandomPoseFrom(PoseCategory::Dance)->Name(), "Spin");
    std::set<std::string> seen;
    // A fixed seed makes the draws the same on each run. With two Cheer poses, forty draws leave
    // next to no chance of missing one, and the set ignores order and repeats.
    engine::Random::Seed(7);
    for (int i = 0; i < 40; ++i)
        seen.insert(db.GetRandomPoseFrom(PoseCategory::Cheer)->Name());
    EXPECT_EQ(seen, (std::set<std::string>{"Jump", "Wave"}));
}

// The worn numbers do not form one solid range: 204, 210 and 211 lie between worn values and still
// give false, so a plain check from 200 to 212 would fail. The values tried include the neighbours
// of each group, such as 199, 213, 401 and 404, and a failure prints the number concerned.
TEST(AvatarVisualDatabaseTest, WornKindsAreEquipment) {
    std::set<int> worn{200, 201, 202, 203, 205, 206, 207, 208, 209, 212, 402, 403};
    for (int value : {0,   1,   2,   13,  99,  100, 101, 199, 200, 201, 202, 203, 204, 205,
                      206, 207, 208, 209, 210, 211, 212, 213, 300, 401, 402, 403, 404})
        EXPECT_EQ(AvatarVisualDefinitionTypeHelper::IsEquipment(K(value)), worn.contains(value)) << value;
}
