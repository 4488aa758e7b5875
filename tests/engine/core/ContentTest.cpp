/*
 * Loads templates, scenes and tables from a fixture folder, and checks how overrides, references
 * and errors come out of it. The small types declared here are registered for reflection, which
 * ties the names in the files to their fields. Glow notes its own name and its target's in a
 * shared list when it is made, so a test can tell whether references were already in place at that
 * moment. SetUp resets the runtime, empties that list and mounts only the fixture folder, so no
 * test builds on another. The last test passes a record through its JSON and binary forms.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Json.h"
#include "engine/ui/RectTransform.h"
#include "support/SourceFolder.h"

namespace engine {
namespace {

// Shared by all tests in the file, hence cleared in SetUp.
std::vector<std::string>& Made() {
    static std::vector<std::string> made;
    return made;
}

/// A light that may point at the entity holding its bulb.
class Glow : public Component {
public:
    // These strings are the keys content files must use; an unknown key is an error that names the
    // type.
    static void Describe(Type<Glow>& type) { type.Field("brightness", &Glow::brightness).Field("bulb", &Glow::bulb); }
    float brightness = 0.1f;
    Ref<Glow> bulb;

private:
    // "Made" sees every field and reference in place.
    void OnMade() override { Made().push_back(GetEntity().Name() + (bulb ? ">" + bulb->GetEntity().Name() : "")); }
};

enum class Mode { Slow, Fast };
// The parameter is unnamed because only its type matters: it selects this overload for Mode.
constexpr auto Describe(Mode) {
    return std::array{EnumName<Mode>{Mode::Slow, "Slow"}, EnumName<Mode>{Mode::Fast, "Fast"}};
}

class Tuning : public DataAsset {
public:
    static void Describe(Type<Tuning>& type) {
        type.Field("speed", &Tuning::speed).Field("mode", &Tuning::mode).Field("names", &Tuning::names);
    }
    float speed = 0;
    Mode mode = Mode::Slow;
    std::vector<std::string> names;
};

// The flagged field is left out of the JSON form but still travels in the binary one.
struct Saved {
    static void Describe(Type<Saved>& type) {
        type.Field("coins", &Saved::coins)
            .Field("name", &Saved::name)
            .Field("secret", &Saved::secret, FieldFlags::NotInJson);
    }
    int coins = 0;
    std::string name;
    std::vector<int> secret;
};

} // namespace
} // namespace engine

// Registration stands at global scope, so the namespaces are closed above and opened again below.
ENGINE_REGISTER(engine::Glow)
ENGINE_REGISTER(engine::Tuning)
ENGINE_REGISTER(engine::Saved)

namespace engine {
namespace {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Made().clear();
        // Earlier mounts go first, so that a lookup can find nothing but the fixture content.
        Content::UnmountAll();
        Content::Mount(test::SourceFolder() + "/tests/fixtures/content");
        InstallContentLayer();
    }
    void TearDown() override { Runtime::Reset(); }
    // Loading and instantiating both happen inside the try, so an error from either step is
    // returned as text. Other exception types pass through and fail the test.
    static std::string ErrorOf(const char* path) {
        try {
            Instantiate(*Resources::Load<Template>(path));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(ContentTest, NestedTemplatesOverrideAndResolvePathsPerFile) {
    Entity& room = Instantiate(*Resources::Load<Template>("templates/Room"));
    Entity* plain = room.Find("Lamp");
    Entity* reading = room.Find("Reading");
    ASSERT_TRUE(plain && reading);
    EXPECT_EQ(plain->GetComponent<Glow>()->brightness, 0.5f);
    EXPECT_EQ(reading->GetComponent<Glow>()->brightness, 0.9f);
    // Had the override been added as a second component, the brightness check alone might not show
    // it.
    EXPECT_EQ(reading->GetComponents<Glow>().size(), 1u) << "an override matches the template's component";
    // Each lamp's own path "Bulb" points into that lamp.
    EXPECT_EQ(&reading->GetComponent<Glow>()->bulb->GetEntity(), reading->Find("Bulb"));
    EXPECT_EQ(&plain->GetComponent<Glow>()->bulb->GetEntity(), plain->Find("Bulb"));
    // The override reaches into the nested lamp: only the reading lamp's bulb moves, while the
    // plain one keeps the template's place.
    EXPECT_EQ(reading->Find("Bulb")->GetTransform().LocalPosition(), Vector3(1, 3, 0));
    EXPECT_EQ(plain->Find("Bulb")->GetTransform().LocalPosition(), Vector3(0, 2, 0));
    // A reference may also lead from the room into a lamp nested in it.
    EXPECT_EQ(&room.Find("Switch")->GetComponent<Glow>()->bulb->GetEntity(), reading->Find("Bulb"));
    // The entry carries the target's name only if the reference was resolved before OnMade ran.
    EXPECT_NE(std::find(Made().begin(), Made().end(), "Switch>Bulb"), Made().end());
}

TEST_F(ContentTest, AnOverrideLaysOutAPlacedRectangleAnewAtAnyDepth) {
    Entity& tray = Instantiate(*Resources::Load<Template>("templates/ui/ChipTray"));
    // The cast is unchecked, so the fixture must give the chip a RectTransform.
    auto& chip = static_cast<RectTransform&>(tray.Find("Holder/Chip")->GetTransform());
    EXPECT_EQ(chip.GetRect().Size(), Vector2(104, 96)) << "the chip fills its holder, not its own first size";
}

TEST_F(ContentTest, BrokenContentNamesFileAndPlaceAndLeavesNothing) {
    // Components are counted from zero, so this is the second one in the file.
    EXPECT_EQ(ErrorOf("templates/Broken"),
              "content/templates/Broken.json: /components/1/brightnes: Glow has no such field");
    EXPECT_EQ(ErrorOf("templates/Dangling"),
              "content/templates/Dangling.json: /components/0/bulb: there is no entity \"Nowhere\"");
    EXPECT_NE(ErrorOf("templates/Loop").find("places itself"), std::string::npos);
    EXPECT_NE(ErrorOf("templates/Missing").find("Missing"), std::string::npos);
    // Checked after all four failures: no half-built entity may stay in the scene, and no
    // component may have been told it was made.
    EXPECT_EQ(SceneManager::Active().RootCount(), 0);
    EXPECT_TRUE(Made().empty());
}

TEST_F(ContentTest, SceneLoadIsDeferredAndResolvesScenePaths) {
    bool done = false;
    SceneManager::Load("scenes/Hall", LoadMode::Single, [&](Scene& scene) {
        done = true;
        EXPECT_EQ(scene.Name(), "Hall");
    });
    // Load only queues the request; the callback runs within the next frame.
    EXPECT_FALSE(done);
    Runtime::Frame(0.016);
    ASSERT_TRUE(done);
    Entity* guard = SceneManager::Active().Find("Guard");
    ASSERT_TRUE(guard);
    EXPECT_EQ(&guard->GetComponent<Glow>()->bulb->GetEntity(), SceneManager::Active().Find("Room/Lamp/Bulb"));
}

TEST_F(ContentTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Entity& lamp = Instantiate(*Resources::Load<Template>("templates/Lamp"));
    Entity& other = Entity::Create("Other");
    Glow& outer = other.AddComponent<Glow>();
    // The bulb inside the lamp now points out of it, while the lamp's own reference still points
    // in. The copy must treat the two differently.
    lamp.Find("Bulb")->GetComponent<Glow>()->bulb = Ref<Glow>(outer);
    Entity& copy = Instantiate(lamp);
    // An inner reference has to lead to the copy's bulb, not to the original's.
    EXPECT_EQ(&copy.GetComponent<Glow>()->bulb->GetEntity(), copy.Find("Bulb"));
    EXPECT_EQ(copy.Find("Bulb")->GetComponent<Glow>()->bulb.Get(), &outer);
    EXPECT_EQ(copy.Find("Bulb")->GetTransform().Position(), Vector3(0, 2, 0));
}

TEST_F(ContentTest, TablesLoadOnceWithNamedEnums) {
    auto tuning = Resources::Load<Tuning>("tables/Tuning");
    EXPECT_EQ(tuning->speed, 3.5f);
    EXPECT_EQ(tuning->mode, Mode::Fast);
    EXPECT_EQ(tuning->names, (std::vector<std::string>{"a", "b"}));
    // The second load must return the same object, not an equal one.
    EXPECT_EQ(Resources::Load<Tuning>("tables/Tuning"), tuning);
    // TryLoad answers a missing table with an empty result instead of an exception.
    EXPECT_FALSE(Resources::TryLoad<Tuning>("tables/None"));
    // The path would lead back to a table that exists, yet it is refused because it steps out of
    // the mounted folder.
    EXPECT_FALSE(Content::Find("../content/tables/Tuning", "json"));
}

TEST_F(ContentTest, RecordsRoundTripBothFormsAndDamagedBytesThrow) {
    Saved saved{12, "Ann", {1, 2}};
    Saved fromText;
    Serialize::FromJson(Serialize::ToJson(saved), fromText);
    EXPECT_EQ(fromText.coins, 12);
    EXPECT_TRUE(fromText.secret.empty()) << "marked fields stay out of the JSON form";
    Saved fromBinary;
    std::vector<uint8_t> bytes = Serialize::ToBinary(saved);
    Serialize::FromBinary(bytes, fromBinary);
    EXPECT_EQ(fromBinary.secret, (std::vector<int>{1, 2}));
    // Tries every proper prefix, from no bytes at all to all but the last; each must throw and not
    // yield a partly filled record.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        Saved damaged;
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + cut);
        EXPECT_THROW(Serialize::FromBinary(part, damaged), ContentError) << cut;
    }
    // An array that claims four billion elements.
    std::vector<uint8_t> huge = {0x81, 0xa6, 's', 'e', 'c', 'r', 'e', 't', 0xdd, 0xff, 0xff, 0xff, 0xff, 0x01};
    Saved wild;
    // Naming the type matters: running out of memory on the claimed size would throw something
    // else and fail here.
    EXPECT_THROW(Serialize::FromBinary(huge, wild), ContentError);
}

} // namespace
} // namespace engine
