/*
 * Runs the scene loader against the fixture content and checks both the wait and the destination.
 * Mounted content and build order are set before the first load, because scenes are found by path
 * and the following one by its place in the order.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/helpers/LoadNextScene.h"
#include "support/SourceFolder.h"

namespace {

TEST(LoadNextSceneTest, OpensTheFollowingSceneOfTheBuildOrderAfterASecond) {
    engine::Runtime::Reset();
    engine::Content::UnmountAll();
    engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/content");
    engine::InstallContentLayer();
    engine::SceneManager::SetBuildOrder({"scenes/Hall", "scenes/Next"});
    engine::SceneManager::Load("scenes/Hall");
    engine::Runtime::Frame(0.1);
    ASSERT_EQ(engine::SceneManager::Active().Name(), "Hall");

    engine::Entity::Create("Loader").AddComponent<JX::FromBrel::Utils::LoadNextScene>();
    // Nine frames reach 0.9 s, short of the wait; three more reach 1.2 s, past it.
    for (int i = 0; i < 9; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(engine::SceneManager::Active().Name(), "Hall") << "it waits a second";
    for (int i = 0; i < 3; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(engine::SceneManager::Active().Name(), "Next");
    // Clears the order so that later tests do not inherit these scenes.
    engine::SceneManager::SetBuildOrder({});
    engine::Runtime::Reset();
}

} // namespace
