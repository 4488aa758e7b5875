/*
 * Loads the home scene through the engine as the game would, runs one frame, then inspects the
 * live objects rather than the scene's data. The fixture also keeps the scene file's raw text, so
 * a test can tell what was written in the file from what was made at load. One test follows each
 * painted surface from its parent area to its id and its catalogue row; the other matches
 * furniture areas against the kinds of piece. Both count on areas marked for saving, since those
 * decide what the player keeps.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/catalogue/HouseDesignerConstants.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/furniture/Furniture.h"
#include "house_designer/painting/PatternArea.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/ObjectGuid.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

constexpr const char* HomeScene = "scenes/HouseDesigner_Summer01";

/// The shipped home, loaded as a scene waiting for its start.
class HomeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        ::test::MountGameContent();
        // Clearing comes first, because assigning the empty value afterwards would wipe the
        // LaunchedFromStart answer set next. Both must precede the load, so that the scene's
        // objects find them in place.
        Core::SceneRootServices::Current() = {};
        Core::SceneRootServices::Current().LaunchedFromStart = [] { return true; };
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        // The callback writes to this local by reference, and one frame is run before the flag is
        // read. A failed assertion here makes gtest skip the test body, though TearDown still
        // runs.
        bool loaded = false;
        engine::SceneManager::Load(HomeScene, engine::LoadMode::Single, [&](engine::Scene&) { loaded = true; });
        engine::Runtime::Frame(1.0 / 60.0);
        ASSERT_TRUE(loaded);
        // If the file cannot be opened, the text stays empty and the search for each id fails, so
        // a wrong path cannot pass unnoticed.
        std::ifstream file(test::SourceFolder() + "/content/" + HomeScene + ".json");
        std::stringstream text;
        text << file.rdbuf();
        sceneText = text.str();
    }
    // The scenes end while the runtime and the mounted content are still there. The temporary
    // folder is a member, so it outlasts this method.
    void TearDown() override {
        HouseDesignerDatabase::DestroySingleton();
        engine::SceneManager::EndAll();
        engine::Runtime::Reset();
        Core::SceneRootServices::Current() = {};
        engine::Content::UnmountAll();
    }

    std::string sceneText;

private:
    ::test::TemporaryFolder _data;
};

// A painted surface keeps its paint only where the save walk reaches it under an id that never changes: a direct
// child of one of the root's saved attach areas, with its own id written in the scene, showing a pattern the
// catalogue ships.
TEST_F(HomeSceneTest, EveryPaintedSurfaceIsSavedUnderItsOwnIdWithAShippedPattern) {
    Core::LocalSceneManager* root = Core::LocalSceneManager::Instance();
    ASSERT_TRUE(root);
    std::vector<Core::ActionAreaAttach*> saved;
    for (const engine::Ref<Core::ActionAreaAttach>& area : root->AllOwnedAreas<Core::ActionAreaAttach>())
        if (area && area->MarkedForSaving()) saved.push_back(area.Get());

    std::vector<engine::Ref<PatternArea>> surfaces = engine::SceneManager::FindAll<PatternArea>(true);
    std::set<PatternType> kinds;
    std::set<std::string> ids;
    for (const engine::Ref<PatternArea>& surface : surfaces) {
        SCOPED_TRACE(surface->GetEntity().Path());
        kinds.insert(surface->GetPatternType());
        // Only the immediate parent counts: a saved area further up the tree does not satisfy the
        // check.
        engine::Transform* parent = surface->GetTransform().Parent();
        ASSERT_TRUE(parent);
        engine::Ref<Core::ActionAreaAttach> holder = parent->GetEntity().GetComponent<Core::ActionAreaAttach>();
        EXPECT_TRUE(holder && std::find(saved.begin(), saved.end(), holder.Get()) != saved.end())
            << "not held by a saved area of the root";
        engine::Ref<Core::Database::ObjectGuid> guid = surface->GetEntity().GetComponent<Core::Database::ObjectGuid>();
        ASSERT_TRUE(guid);
        const std::string id = guid->ObjectID().ToString();
        // Inserting an id already in the set returns false in second, so two surfaces sharing an
        // id fail here.
        EXPECT_TRUE(ids.insert(id).second) << id << " twice";
        EXPECT_NE(sceneText.find(id), std::string::npos) << "the id is made at load, not written in the scene";
        const FurnitureReference* row = HouseDesignerDatabase::Instance().GetRef(surface->PatternReference());
        ASSERT_TRUE(row) << surface->PatternReference() << " is in no catalogue row";
        EXPECT_EQ(row->ReferenceType, FurnitureReferenceType::Pattern);
        if (surface->IsWallTarget()) {
            EXPECT_EQ(row->Category, HouseDesignerDatabase::CategoryWall);
        }
    }
    // Equality also guards the loop above: with no surfaces found, the set would be empty and the
    // test would fail.
    EXPECT_EQ(kinds, (std::set<PatternType>{PatternType::Wall, PatternType::Floor, PatternType::Skirting}));
}

// The room takes every kind of piece somewhere, and holds none of its own: furniture is the player's, set out from
// the inventory.
TEST_F(HomeSceneTest, TheRoomTakesEveryKindOfPieceAndHoldsNone) {
    EXPECT_TRUE(engine::SceneManager::FindAll<Furniture>(true).empty());
    using P = FurniturePlacement;
    for (P kind : {P::Floor, P::FloorDecoration, P::Wall, P::WallDecoration, P::Curtain, P::Ceiling}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto areas = engine::SceneManager::FindAll<FurnitureArea>(true);
        // One area must meet all the conditions itself: an area that accepts curtains but is not
        // saved does not count, even if another is saved. The same area may serve several kinds.
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const engine::Ref<FurnitureArea>& area) {
            return HouseDesignerConstants::Accepts(area->Placement(), kind) && area->AssociatedArea() &&
                   area->AssociatedArea()->MarkedForSaving();
        }));
    }
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner
