/*
 * Saves a running game while an item is between two places, restarts it and checks that the item
 * is neither lost nor doubled. The fixture exports the content, mounts the result and points the
 * player's data at a temporary folder, so that both starts of a case share one database. Each case
 * starts the scene, brings an item to a chosen moment, saves, quits, starts again and compares
 * what the scene holds. The database file is deleted between cases, and references to items do not
 * outlive a quit, so they are looked up again after each start.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "framework/kernel/PersistentData.h"
#include "items/areas/ActionAreaSwap.h"
#include "items/draggable/ItemDraggable.h"
#include "items/physics/ItemCompPhysics.h"
#include "scene/database/BrelNSS.h"
#include "scene/rendering/ProjectLayers.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

using Database::BrelNSS;

/// The pantry fixture exported into a shipped database, started, saved while something is on its way (a pushed-out
/// mug, a ball falling in its bin or gliding down the chute) and started again from the player's database, as a quit
/// and a new start would.
class SaveInMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        // Player data goes to a temporary folder that belongs to this test, so saves from other
        // runs cannot leak in.
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        gorb::exporter::ExportOptions options;
        options.ContentFolders = {Pantry()};
        options.OutputFolder = _shipped.Path();
        const gorb::exporter::ExportResult exported = gorb::exporter::GameExporter::Run(options);
        ASSERT_TRUE(exported.Succeeded()) << testing::PrintToString(exported.Errors);
        // The export ran in this same process, so the runtime and the mounted content are cleared
        // before the game is set up on the exported result.
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::Content::Mount(Pantry());
        engine::Content::Mount(_shipped.Path());
        engine::InstallContentLayer();
        Database::GorbGameDB::SetStreamingAssetsFolder(_shipped.Path());
        Database::GorbGameDB::CopiesShippedFile = false;
        SceneRootServices::Current() = {};
        ProjectLayers::ApplyLayerCollisions();
        // Collects logged errors for the tests to check, leaving out those that mention "Simulate
        // Start". The callback captures the fixture, so it has to be removed before the fixture
        // goes away.
        _errors = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error && m.text.find("Simulate Start") == std::string::npos)
                errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        // Removed before quitting, so errors logged while the scene shuts down are no longer
        // collected.
        engine::Log::RemoveListener(_errors);
        Quit();
        engine::Content::UnmountAll();
        // Layer collisions are shared by the whole process and were changed in SetUp. All pairs of
        // the 32 layers are set back to colliding, or later tests would inherit the project's
        // rules.
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                engine::Physics2D::IgnoreLayerCollision(a, b, false);
        engine::Log::SetEcho(false, true);
    }

    static std::string Pantry() { return ::test::SourceFolder() + "/tests/fixtures/content/pantry"; }

    // Loads the scene and runs two frames, after which the root must be initialised. A failed
    // assert leaves only this function, not the test that called it.
    void Start() {
        engine::SceneManager::Load("scenes/Pantry");
        engine::Runtime::Frame(1.0 / 60.0);
        engine::Runtime::Frame(1.0 / 60.0);
        LocalSceneManager* root = LocalSceneManager::Instance();
        ASSERT_TRUE(root && root->Initialized());
    }
    // Scenes end first and the connections close last, when no scene is left to use them. The
    // tests delete the database file only after this.
    static void Quit() {
        engine::SceneManager::EndAll();
        engine::Runtime::Reset();
        BrelNSS::CloseConnections();
    }
    // Looks through inactive items as well but returns only one that is active in the scene. A
    // missing name throws, which ends the test as a failure. The reference is good only until the
    // next Quit.
    static ItemDraggable& Item(const std::string& name) {
        for (const engine::Ref<ItemDraggable>& item : engine::SceneManager::FindAll<ItemDraggable>(true))
            if (item->Name() == name && item->GetEntity().ActiveInHierarchy()) return *item;
        throw std::runtime_error("no " + name);
    }
    // The path starts at the scene's root, as in "Pantry/Wall/Shelf", and must lead to an entity
    // that carries an attach area.
    static ActionAreaAttach& Area(const char* path) {
        return *engine::SceneManager::Active().Find(path)->GetComponent<ActionAreaAttach>();
    }
    // Every live item of the given names once, with the area that holds it: "Mug in Shelf".
    static std::vector<std::string> Layout(std::initializer_list<std::string_view> names) {
        // An item that exists twice gives two lines and a lost one gives none, so comparing the
        // whole list catches both. An item outside any area reads "Mug in nothing".
        std::vector<std::string> lines;
        for (const engine::Ref<ItemDraggable>& item : engine::SceneManager::FindAll<ItemDraggable>(true)) {
            if (!item->GetEntity().ActiveInHierarchy()) continue;
            if (std::find(names.begin(), names.end(), item->Name()) == names.end()) continue;
            engine::Ref<ActionArea> area = item->ParentArea();
            lines.push_back(fmt::format("{} in {}", item->Name(), area ? area->Name() : std::string("nothing")));
        }
        // Sorted because the order in which items are found says nothing about the layout; the
        // expected lists are written in the same order.
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::Frame(1.0 / 60.0);
    }

    // The texts collected so far; the number with the similar name below is the listener's handle.
    std::vector<std::string> errors;

private:
    ::test::TemporaryFolder _data;
    ::test::TemporaryFolder _shipped;
    int _errors = 0;
};

TEST_F(SaveInMotionTest, ASaveAtAnyMomentOfAPushOutKeepsEveryItemOnce) {
    struct Case {
        const char* what;
        bool shelfFull;
        int frames;
        std::vector<std::string> layout;
    };
    // With the shelf free the pushed-out mug ends there; with the pot on the shelf it drops to the
    // ground instead.
    const std::vector<std::string> shelved{"Jar in Hook", "Mug in Shelf", "Pot in Ground"};
    const std::vector<std::string> fell{"Jar in Hook", "Mug in Ground", "Pot in Shelf"};
    // The move takes half a second: 30 frames.
    const Case cases[] = {
        {"onto the shelf, at once", false, 0, shelved}, {"onto the shelf, rising", false, 6, shelved},
        {"onto the shelf, midway", false, 15, shelved}, {"onto the shelf, landing", false, 29, shelved},
        {"down to the floor, at once", true, 0, fell},  {"down to the floor, midway", true, 15, fell},
        {"down to the floor, landing", true, 29, fell}, {"onto the shelf, landed", false, 60, shelved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves all the cases, so errors from the case before must be cleared.
        errors.clear();
        Start();
        if (c.shelfFull) {
            // The pot takes the shelf before the jar arrives, which leaves the mug no room there.
            ItemDraggable& pot = Item("Pot");
            pot.Detach();
            ASSERT_TRUE(Area("Pantry/Wall/Shelf").TriggerAction(&pot, false, std::nullopt));
        }
        ItemDraggable& jar = Item("Jar");
        jar.Detach();
        // The cast to a reference throws if the hook is not a swap area, so a changed fixture
        // fails here and not further on.
        auto& hook = dynamic_cast<ActionAreaSwap&>(Area("Pantry/Wall/Hook"));
        ASSERT_TRUE(hook.TriggerAction(&jar, true, std::nullopt));
        for (int i = 0; i < c.frames; ++i)
            engine::Runtime::Frame(1.0 / 60.0);
        // At 29 frames the mug still counts as falling; at 60 it has landed and the count is 0.
        EXPECT_EQ(hook.FallingItemCount(), c.frames < 30 ? 1 : 0) << "the mug is still on its way";
        // No frame runs after the save before the layout is read, so the mug has to land within
        // the save call.
        LocalSceneManager::Instance()->SaveSceneData();
        EXPECT_EQ(hook.FallingItemCount(), 0) << "the save landed the mug first";
        EXPECT_EQ(Layout({"Mug", "Jar", "Pot"}), c.layout) << "before the restart";
        Quit();

        Start();
        EXPECT_EQ(Layout({"Mug", "Jar", "Pot"}), c.layout) << "after the restart";
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Quit();
        // The next case starts from the shipped layout again.
        std::filesystem::remove(Database::GorbUserDB::DBPath());
    }
}

TEST_F(SaveInMotionTest, ASaveAtAnyMomentOfAFallOrAGlideKeepsTheBallOnceAndItEndsInTheBasket) {
    enum class Phase { Falling, Gliding, Landed };
    struct Case {
        const char* what;
        Phase phase;
        int framesAfter;
    };
    // The basket is tested first, since a ball lying in it is done whatever its physics say.
    // Otherwise, physics switched on means falling and switched off means gliding.
    auto phaseOf = [](ItemDraggable& ball) {
        engine::Ref<ActionArea> area = ball.ParentArea();
        if (area && area->Name() == "Basket") return Phase::Landed;
        return ball.GetComponent<ItemCompPhysics>()->IsPhysicsEnabled() ? Phase::Falling : Phase::Gliding;
    };
    const Case cases[] = {
        {"falling, at once", Phase::Falling, 0},  {"falling, midway", Phase::Falling, 20},
        {"gliding, just in", Phase::Gliding, 0},  {"gliding, midway", Phase::Gliding, 10},
        {"gliding, scaling", Phase::Gliding, 22}, {"landed", Phase::Landed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        Start();
        ItemDraggable& ball = Item("Ball");
        ASSERT_EQ(phaseOf(ball), Phase::Falling) << "the ball falls as the bin starts";
        // Stops at the first frame in which the wanted phase is seen, and gives up after 240
        // frames, four seconds. For a falling case it does not run at all.
        for (int i = 0; i < 240 && phaseOf(ball) != c.phase; ++i)
            Frames(1);
        ASSERT_EQ(phaseOf(ball), c.phase) << "the ball got there";
        Frames(c.framesAfter);
        // The extra frames must not carry the ball into the next phase, or the case would test
        // another moment than it names: 22 frames into the glide it has to be gliding still.
        ASSERT_EQ(phaseOf(ball), c.phase) << "and is still there";
        LocalSceneManager::Instance()->SaveSceneData();
        Quit();

        Start();
        const std::vector<std::string> layout = Layout({"Ball"});
        // Only the number of balls is checked here. Where it is right after the restart depends on
        // the moment of the save; the basket is checked once it has had time to get there.
        EXPECT_EQ(layout.size(), 1u) << testing::PrintToString(layout);
        Frames(240);
        // Looked up again because the first reference belonged to the scene that was ended.
        ItemDraggable& again = Item("Ball");
        EXPECT_EQ(phaseOf(again), Phase::Landed) << "it falls and glides on to the basket";
        const engine::Vector3 pivot =
            engine::SceneManager::Active().Find("Pantry/Toys/Basket/Pivot")->GetTransform().Position();
        EXPECT_LT(engine::Vector3::Distance(again.GetTransform().Position(), pivot), 0.7f) << "and lies in it";
        EXPECT_TRUE(errors.empty()) << errors.front();
        Quit();
        std::filesystem::remove(Database::GorbUserDB::DBPath());
    }
}

} // namespace
} // namespace QV::Brel::Core
