/*
 * Exports the game's content into a temporary folder, then opens each scene of a small table from
 * it and puts every scene through two tests. SetUp has to export before it mounts, because the
 * mounts and the database settings read the folder that the export fills. Start then loads the
 * scene of the current test parameter and runs it for two frames, and the tests work from the
 * scene root it returns. One test measures the floor against the camera's view; the other lets an
 * item go over a grid of points and checks what it attaches to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "characters/animal/Animal.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "framework/kernel/PersistentData.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraFloorLevel.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbGameDB.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "support/ErrorLines.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

using ::test::ErrorLines;

/// One playable scene of the shipped content: its file, the name of its root, and the saved area of its floor.
struct PlayableScene {
    // Serves both to load the scene and to look it up in the export's list of location scenes, so
    // it must match that list's spelling exactly.
    const char* Path;
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Root;
    // Looked up from the root's transform; the entity found there must carry an ActionAreaAttach.
    const char* FloorArea;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's own
// namespace. Without it a failure would print the struct's raw bytes.
void PrintTo(const PlayableScene& scene, std::ostream* out) {
    *out << scene.Path;
}

const PlayableScene Scenes[] = {
    {"scenes/Farm", "Farm", "Meadow"},
    {"scenes/HouseDesigner_Summer01", "Home", "Boards"},
};

/// The game's own scenes, exported into a shipped database and opened as the game opens them; the kitchen fixture
/// lends them an item to drop.
class PlayableScenesTest : public ::testing::TestWithParam<PlayableScene> {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body but still run TearDown, so
    // TearDown must cope with a half-finished setup.
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        gorb::exporter::ExportOptions options;
        options.ContentFolders = {::test::SourceFolder() + "/content", Rendered()};
        options.OutputFolder = _shipped.Path();
        const gorb::exporter::ExportResult exported = gorb::exporter::GameExporter::Run(options);
        ASSERT_TRUE(exported.Succeeded()) << testing::PrintToString(exported.Errors);
        ASSERT_NE(std::find(exported.LocationScenes.begin(), exported.LocationScenes.end(), GetParam().Path),
                  exported.LocationScenes.end())
            << "the scene has a root, so the export writes its saved areas";
        // Clears the runtime and the mounts after the export, so the scene sees just the four
        // folders mounted below.
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::Content::Mount(Rendered());
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/content/kitchen");
        engine::Content::Mount(_shipped.Path());
        engine::InstallContentLayer();
        Database::GorbGameDB::SetStreamingAssetsFolder(_shipped.Path());
        Database::GorbGameDB::CopiesShippedFile = false;
        // Assigns a fresh value so that services left by an earlier test do not reach this scene.
        SceneRootServices::Current() = {};
    }
    // Scenes end first, while the database connections and the content they may use are still
    // there.
    void TearDown() override {
        engine::SceneManager::EndAll();
        engine::Runtime::Reset();
        Database::BrelNSS::CloseConnections();
        engine::Content::UnmountAll();
        engine::Log::SetEcho(false, true);
    }

    // The sounds the build renders from their recipes.
    static std::filesystem::path Rendered() { return ::test::RenderedContent(); }
    // The load takes effect at the end of the first frame, so the second is the first full frame
    // the scene gets. The result can be null, which is why both tests check it before use.
    LocalSceneManager* Start() {
        engine::SceneManager::Load(GetParam().Path);
        engine::Runtime::Frame(1.0 / 60.0);
        engine::Runtime::Frame(1.0 / 60.0);
        return LocalSceneManager::Instance();
    }

    ::test::TemporaryFolder _data;
    ::test::TemporaryFolder _shipped;
};

TEST_P(PlayableScenesTest, StartsOnItsOwnWithAFloorWiderThanTheViewAtEveryShape) {
    // Must exist before Start, or the lines logged while the scene loads would be missed.
    ErrorLines errors;
    LocalSceneManager* root = Start();
    ASSERT_TRUE(root && root->Initialized());
    EXPECT_EQ(root->Name(), GetParam().Root);
    // Compares the whole list, so one extra error line, or the absence of the expected one, fails
    // the test.
    EXPECT_EQ(errors.Lines, (std::vector<std::string>{"LocalSceneManager Simulate Start"}))
        << "the scene starts itself, and nothing else goes wrong";

    engine::Ref<CameraController> camera = root->GetCameraController();
    ASSERT_TRUE(camera);
    engine::Ref<CameraFloorLevel> level = engine::SceneManager::FindFirst<CameraFloorLevel>(true);
    ASSERT_TRUE(level && level->FloorCollider());
    const engine::Vector2 floor = level->FloorCollider()->Size();
    // The orthographic size is half the view's height, hence the doubling.
    const float viewHeight = 2.0f * camera->CameraOrthographicSize();
    EXPECT_GE(floor.y, viewHeight - 1e-3f) << "no empty band above or below the scene";
    // With a view 10 units high, the widest shape shows 10 * 20/9 = 22.2 units, so the floor must
    // be more than 33.3 wide.
    for (float aspect : {4.0f / 3.0f, 16.0f / 9.0f, 20.0f / 9.0f}) {
        SCOPED_TRACE(aspect);
        // Room to pan at every shape, so that even the widest screen has more to show.
        EXPECT_GT(floor.x, viewHeight * aspect * 1.5f);
    }
}

TEST_P(PlayableScenesTest, AnItemLetGoAnywhereLandsOnTheFloorOrOnASurfaceBelow) {
    LocalSceneManager* root = Start();
    ASSERT_TRUE(root && root->Initialized());
    engine::Transform* floorArea = root->GetTransform().Find(GetParam().FloorArea);
    ASSERT_TRUE(floorArea);
    ActionAreaAttach* area = floorArea->GetEntity().GetComponent<ActionAreaAttach>().Get();
    ASSERT_TRUE(area);

    engine::Entity& made =
        engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/GameItems/Shared/Food"));
    ItemDraggable& cake = *made.GetComponent<ItemDraggable>();
    cake.Initialize();
    engine::Ref<CameraFloorLevel> level = engine::SceneManager::FindFirst<CameraFloorLevel>(true);
    const engine::Bounds& bounds = level->FloorBounds();
    const engine::Vector3 min = bounds.center - bounds.extents;
    const engine::Vector3 max = bounds.center + bounds.extents;
    // A grid over everything the camera can show, edges and corners included.
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 4; ++j) {
            // Nine columns by five rows, drawn in by 0.02 on each side so that no point lies
            // exactly on the border. For a floor from x = -10 to 10, i = 0 gives -9.98, i = 4
            // gives 0 and i = 8 gives 9.98.
            const engine::Vector2 point{min.x + 0.02f + (max.x - min.x - 0.04f) * i / 8.0f,
                                        min.y + 0.02f + (max.y - min.y - 0.04f) * j / 4.0f};
            SCOPED_TRACE(testing::Message() << "let go at " << point.x << ", " << point.y);
            cake.GetTransform().SetPosition({point.x, point.y, 0.0f});
            ASSERT_TRUE(cake.TryToAttach({}, point, false));
            // The floor's, a character's where one stands, or that of a corner's shelf, box or worktop at or below
            // the point.
            ActionArea* landed = cake.ParentArea().Get();
            ASSERT_TRUE(landed);
            // The cast yields null for a null parent too, so an item without one counts as not on
            // a character.
            const bool character = dynamic_cast<Animal*>(cake.Parent().Get()) != nullptr;
            // The floor and characters are accepted as they are; another area has to prove that it
            // lies under the point.
            if (landed != area && !character) {
                const engine::Collider2D* own = landed->AreaCollider();
                ASSERT_TRUE(own) << landed->Name();
                const engine::Rect under = own->Bounds();
                // Vertically only the lower edge counts, so the point may be inside the area or
                // above it. An area with x = 2, width = 3 and y = -1 accepts (4, 0) but refuses
                // (6, 0) and (4, -2).
                EXPECT_TRUE(point.x >= under.x && point.x <= under.x + under.width && under.y <= point.y)
                    << "it went to " << landed->Name();
            }
            const engine::Vector3 at = cake.GetTransform().Position();
            EXPECT_GE(at.y, min.y - 1e-3f) << "it rests within the floor";
            // Frees the item so that the next point starts without a parent area.
            cake.Detach();
        }
}

INSTANTIATE_TEST_SUITE_P(Content, PlayableScenesTest, ::testing::ValuesIn(Scenes),
                         [](const testing::TestParamInfo<PlayableScene>& info) {
                             return std::string(info.param.Root);
                         });

} // namespace
} // namespace QV::Brel::Core
