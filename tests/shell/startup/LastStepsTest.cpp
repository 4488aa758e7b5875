/*
 * Checks the closing steps of the startup sequence against content mounted from the source tree:
 * moving to the next scene, leaving the starter, showing the version line and resolving consent
 * links. The two scene tests request a change and then run frames by hand, since the change shows
 * up only as frames pass. The fixture resets the runtime and the mounted content on both sides of
 * each test, because scenes, singletons and mounts are shared by the whole process.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "framework/kernel/Lg.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/starters/LogoManager.h"
#include "shell/starters/StartSceneLoader.h"
#include "shell/startscreens/ConsentLinks.h"
#include "shell/startup/CoreStarter.h"
#include "shell/startup/LoadNextSceneRunner.h"
#include "shell/startup/StarterVersionInfoLogger.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

class LastStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/content");
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell/startup");
        engine::InstallContentLayer();
    }
    // Undoes what a test may have left in process-wide state: the build order, the Lg singleton,
    // the runtime and the mounts, so that the next test does not inherit them.
    void TearDown() override {
        engine::Log::SetEcho(false, true);
        engine::SceneManager::SetBuildOrder({});
        FromBrel::Utils::Lg::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
};

TEST_F(LastStepsTest, AskedTwiceBeforeTheLoadEndsTheNextSceneLoadsOnce) {
    // Both entries name the same scene, so the scene that follows the first one is again Next and
    // needs no second fixture.
    engine::SceneManager::SetBuildOrder({"scenes/Next", "scenes/Next"});
    engine::SceneManager::Load("scenes/Next");
    engine::Runtime::Frame(1.0 / 60.0);
    std::vector<std::string> loaded;
    // Added after the first load has had its frame, so only loads caused by the runner are
    // counted.
    engine::SceneManager::SceneLoaded().Add(nullptr,
                                            [&loaded](engine::Scene& scene) { loaded.push_back(scene.Name()); });

    auto& runner = engine::Entity::Create("Leave").AddComponent<LoadNextSceneRunner>();
    runner.LoadNextScene();
    runner.LoadNextScene();
    engine::Runtime::Frame(1.0 / 60.0);
    engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(LastStepsTest, TheLastStepClearsTheReloadAndLeavesWithTheLogoKept) {
    engine::SceneManager::Create("Starter", engine::LoadMode::Single);
    CoreStarter::IsReloading = true;
    engine::Entity& starter = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Leaving"));
    // The logo of the starter is a root of its own in the shipped scene.
    starter.Find("Logo")->SetParent(nullptr);
    // Run is handed a completion callback that fails the test: this step ends by leaving the scene
    // and must not report itself as completed.
    starter.Find("Loader")->GetComponent<StartSceneLoader>()->Run([] { ADD_FAILURE() << "the last step completed"; });
    EXPECT_FALSE(CoreStarter::IsReloading);

    // Through the loading scene, which takes a few frames.
    for (int i = 0; i < 600 && engine::SceneManager::Active().Name() != "Farm"; ++i)
        engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::Active().Name(), "Farm");
    EXPECT_TRUE(LogoManager::HasInstance());
    // The logo outlived the scene change, so the test has to remove it itself.
    LogoManager::DestroySingleton();
}

TEST_F(LastStepsTest, TheVersionLineShowsOnStoreBuildsOnly) {
    using QV::Brel::Core::Platform;
    struct Case {
        Platform platform;
        std::string shown;
    };
    auto& build = QV::Brel::Core::BuildConfig::Instance();
    build.BuildAndBundleNumber = "2.3.4";
    // Platform::None must leave the template's own text alone, while the other two replace it with
    // the prefix and the build number.
    for (const Case& c : {Case{Platform::None, "as the scene has it"}, Case{Platform::IOS, "Ver: 2.3.4"},
                          Case{Platform::TapTap, "Ver: 2.3.4"}}) {
        build.CurrentPlatform = c.platform;
        SCOPED_TRACE(QV::Brel::Core::PlatformName(c.platform));
        // A new label for each case, so text written by an earlier case cannot pass for this
        // one's.
        engine::Entity& label = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Version"));
        label.GetComponent<StarterVersionInfoLogger>()->ShowVersionInfo();
        EXPECT_EQ(label.GetComponent<engine::Text>()->Value(), c.shown);
    }
}

// Resolve returns a web address unchanged, turns a shipped page name into a file address with
// .html appended, and answers with an empty string for the rest.
TEST_F(LastStepsTest, ConsentLinksOpenWebAddressesAndShippedPagesOnly) {
    EXPECT_EQ(ConsentLinks::Resolve("https://example.org/terms"), "https://example.org/terms");
    EXPECT_TRUE(ConsentLinks::Resolve("legal/terms").starts_with("file:///"));
    EXPECT_TRUE(ConsentLinks::Resolve("legal/privacy").ends_with("/content/legal/privacy.html"));
    // Neither a page that does not ship nor a way out of the content folder gives an address.
    EXPECT_EQ(ConsentLinks::Resolve("legal/missing"), "");
    EXPECT_EQ(ConsentLinks::Resolve("../../etc/passwd"), "");
    EXPECT_EQ(ConsentLinks::Resolve("file:///etc/passwd"), "");
}

} // namespace
} // namespace JX::Shell
