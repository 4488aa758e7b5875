/*
 * Checks that named presets resize the floor's box collider and that its current box can be
 * recorded as a new preset. The fixture resets the runtime, mounts the camera's content, loads its
 * scene and runs a frame, so the changer is reached through its static Instance instead of being
 * built here.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders2D.h"
#include "house_designer/world/FloorColliderChanger.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

using engine::Vector2;

// The camera's fixture scene: its floor has the presets "Hall", then "Wide" twice.
class FloorColliderChangerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/scene/camera");
        engine::InstallContentLayer();
        engine::SceneManager::Load("scenes/CameraFloor");
        engine::Runtime::Frame(1.0 / 60.0);
    }
    void TearDown() override {
        // The scene's entities are cleared before the content they were loaded from is unmounted.
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
};

TEST_F(FloorColliderChangerTest, APresetResizesTheFloorsColliderTheFirstOfANameWinsAndAnUnknownOneChangesNothing) {
    FloorColliderChanger& changer = *FloorColliderChanger::Instance();
    auto& collider = *changer.GetComponent<engine::BoxCollider2D>();

    EXPECT_TRUE(changer.ChangeTo("Wide"));
    EXPECT_EQ(collider.Offset(), (Vector2{20, 0}));
    EXPECT_EQ(collider.Size(), (Vector2{94, 30}));

    EXPECT_FALSE(changer.ChangeTo("Cellar"));
    EXPECT_EQ(collider.Size(), (Vector2{94, 30}));

    changer.Record();
    // Record appends the collider's present box under a fixed name: three presets from the scene
    // become four, and the new one holds the 94 by 30 that Wide left behind.
    ASSERT_EQ(changer.namedParameters.size(), 4u);
    EXPECT_EQ(changer.namedParameters.back().Name, "New Parameters");
    EXPECT_EQ(changer.namedParameters.back().Offset, (Vector2{20, 0}));
    EXPECT_EQ(changer.namedParameters.back().Size, (Vector2{94, 30}));
    EXPECT_TRUE(changer.ChangeTo("Hall"));
    EXPECT_EQ(collider.Size(), (Vector2{54, 10}));
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner
