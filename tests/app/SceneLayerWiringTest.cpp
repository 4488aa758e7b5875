/*
 * Runs gorb::WireSceneLayer and then calls what it put into the link tables of the app shell, the
 * camera and the scene root, looking for the effect in the scene classes behind them. The tables
 * are reached through static Current() accessors and outlive a test, so the fixture wires before
 * each test and empties them after it.
 */
#include <gtest/gtest.h>

#include "app/SceneLayerWiring.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/camera/CameraLinks.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/SaveableObjectStatic.h"

namespace QV::Brel::Core {
namespace {

class SceneLayerWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        gorb::WireSceneLayer();
    }
    // The runtime reset does not stand in for these assignments: the link tables and the session
    // flag are statics of the scene layer, so each is put back by hand.
    void TearDown() override {
        AppShellLinks::Current() = {};
        CameraLinks::Current() = {};
        SceneRootServices::Current() = {};
        ApplicationTracker::IsFirstTimeInThisSession = false;
        engine::Runtime::Reset();
    }
};

TEST_F(SceneLayerWiringTest, TheCameraOpensAndClosesRoomsByWhicheverComponentContentNamed) {
    engine::Entity& room = engine::Entity::Create("Attic");
    auto& object = room.AddComponent<SaveableObjectStatic>();
    auto& other = engine::Entity::Create("Marker", &room).AddComponent<SaveableObjectStatic>();
    const CameraLinks& links = CameraLinks::Current();
    ASSERT_TRUE(links.ToggleRoom);

    // The first call names the room by its saveable component, the second by its transform; both
    // must switch the same object.
    links.ToggleRoom(object, false);
    EXPECT_EQ(object.CurrentState(), ObjectState::InActive);
    EXPECT_EQ(other.CurrentState(), ObjectState::Active) << "a child that no area holds is not the room's";
    links.ToggleRoom(room.GetTransform(), true);
    EXPECT_EQ(object.CurrentState(), ObjectState::Active) << "named by its transform";

    engine::Entity& bare = engine::Entity::Create("Corridor");
    EXPECT_NO_THROW(links.ToggleRoom(bare.GetTransform(), false)) << "a room without a saveable object stays";
}

TEST_F(SceneLayerWiringTest, TheCameraAndTheRootReachTheTrackerAndTheRootsLists) {
    EXPECT_EQ(CameraLinks::Current().SceneInitializedList(), LocalSceneManager::StaticSceneInitializedList());
    EXPECT_FALSE(AppShellLinks::Current().SceneIsLoading()) << "no root is reading its rows";

    // The flag is raised first, so that finding it false can only be the work of the link.
    ApplicationTracker::IsFirstTimeInThisSession = true;
    CameraLinks::Current().ClearIsFirstTimeInThisSession();
    EXPECT_FALSE(ApplicationTracker::IsFirstTimeInThisSession);

    SceneRootServices& root = SceneRootServices::Current();
    EXPECT_FALSE(root.LaunchedFromStart()) << "no starter scene ran";
    root.MakeApplicationTracker();
    EXPECT_TRUE(ApplicationTracker::HasInstance());
}

} // namespace
} // namespace QV::Brel::Core
