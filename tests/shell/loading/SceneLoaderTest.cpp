/*
 * Runs scene changes frame by frame and checks what has happened at each point. LoadScene records
 * the target and raises the loading flag at once; the next frame opens the loading scene, saves
 * and fires the completed event; within two more frames the target replaces the old scene and the
 * music changes. A handler kept across scenes then fades its curtain, gives input back and goes
 * away. The loader's state is static, so the fixture clears it before each test, and the tests let
 * one change finish before starting another that should succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/input/QVInput.h"
#include "framework/sound/SoundPlayer.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "shell/audio/BrelMusicManager.h"
#include "shell/data/GeneralDataLinks.h"
#include "shell/loading/LoadingHandler.h"
#include "shell/loading/SceneLoader.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;
using engine::SceneManager;

// One step of a 60 frames per second game, so Frames(3) advances the clock by 0.05 s.
constexpr double FrameSeconds = 1.0 / 60.0;

/// The shipped loading scene and music over two small fixture scenes that stand for the farm and the home.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        ::test::MountGameContent({"/tests/fixtures/shell/scenes"});
        engine::Application::SetIsPlaying(true);
        // The context and the loading flag are static and outlast a test. A change left half done
        // would make the next test's LoadScene be ignored.
        SceneLoader::LoadingContext.reset();
        SceneLoader::SetIsLoading(false);
        QV::Brel::Core::SceneRootServices::Current() = {};
        QV::Brel::Core::SceneRootServices::Current().ResetFurnitureAvailableCount = [this] { ++furnitureResets; };
        Data::GeneralDataLinks::Current().SaveSettings = [this] { ++saves; };
        // The listeners capture the fixture and sit on static events, so TearDown has to clear
        // them before the fixture is destroyed.
        SceneLoader::OnLoadingStart().Add(nullptr, [this] { events.push_back("start"); });
        SceneLoader::OnLoadingCompleted().Add(nullptr, [this] {
            events.push_back("completed");
            loadingWhenCompleted = SceneLoader::IsLoading();
        });
    }
    void TearDown() override {
        SceneLoader::OnLoadingStart().Clear();
        SceneLoader::OnLoadingCompleted().Clear();
        Data::GeneralDataLinks::Current().SaveSettings = {};
        SceneManager::EndAll();
        Runtime::Reset();
        engine::Application::SetIsPlaying(false);
        engine::Content::UnmountAll();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(FrameSeconds);
    }
    // Runs frames until the loading handler has gone, at most `seconds` of them.
    static double FramesUntilHandlerGone(double seconds) {
        // Returns 0 when there is no handler to begin with. If the handler never leaves, the
        // result is about the limit, so a limit of 2.0 fails the checks for less than 1.2.
        double elapsed = 0.0;
        while (elapsed < seconds && SceneManager::FindFirst<LoadingHandler>(true)) {
            Runtime::Frame(FrameSeconds);
            elapsed += FrameSeconds;
        }
        return elapsed;
    }
    static bool SceneIsLoaded(const char* name) { return SceneManager::Find(name) != nullptr; }
    static float CurtainAlpha() {
        engine::Ref<LoadingHandler> handler = SceneManager::FindFirst<LoadingHandler>(true);
        // Minus one stands for no handler. No real alpha has that value, so a missing curtain
        // cannot pass as a transparent one.
        return handler ? engine::CanvasGroup::AlphaAt(handler->GetEntity()) : -1.0f;
    }
    static float BackgroundAlpha() {
        engine::Entity* background = SceneManager::Find("KeptAcrossScenes")->Find("Loading/Background");
        return background ? background->GetComponent<engine::Image>()->GetColor().a : -1.0f;
    }

    int saves = 0;
    int furnitureResets = 0;
    std::vector<std::string> events;
    // Starts as true so that reading false later proves two things: the completed event ran, and
    // the loading flag was already down when it did.
    bool loadingWhenCompleted = true;
};

TEST_F(SceneLoaderTest, FarmToHomeAndBackSavesShowsTheCurtainAndChangesTheMusic) {
    SceneManager::Load("scenes/MiniFarm");
    Frames(2);
    // The id is kept because CurrentMusicID moves on to the home's music. It is needed later to
    // see that this very source has gone.
    const int farmMusic = BrelMusicManager::CurrentMusicID();
    EXPECT_EQ(BrelMusicManager::CurrentMusicName(), "tables/sounds/music/FarmMusic")
        << "the first scene starts its own";
    ASSERT_TRUE(FromBrel::Sound::SoundPlayer::GetAudioSource(farmMusic));

    SceneLoader::LoadScene("MiniHome", true);
    // No frame has run since LoadScene, so the flag, the furniture reset and the context are all
    // set within the call itself.
    EXPECT_TRUE(SceneLoader::IsLoading());
    EXPECT_EQ(furnitureResets, 1);
    ASSERT_TRUE(SceneLoader::LoadingContext);
    EXPECT_EQ(SceneLoader::LoadingContext->TargetSceneName, "MiniHome");
    Frames(1);
    // The loading scene is open over the farm: it has saved, and the home is still to come.
    EXPECT_EQ(saves, 1);
    // Completed refers to the loading scene being open, not to the target. The context therefore
    // outlives the event and is cleared only once the home has loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "completed"}));
    EXPECT_FALSE(loadingWhenCompleted);
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_EQ(SceneLoader::CurrentSceneName, "MiniHome") << "named before the target has loaded";
    EXPECT_TRUE(SceneLoader::LoadingContext);
    EXPECT_FLOAT_EQ(CurtainAlpha(), 1.0f);

    Frames(2);
    EXPECT_FALSE(SceneIsLoaded("MiniFarm"));
    EXPECT_TRUE(SceneIsLoaded("MiniHome"));
    EXPECT_FALSE(SceneIsLoaded("LoadingScene")) << "the target replaced every scene but the kept handler";
    EXPECT_FALSE(SceneLoader::LoadingContext);
    EXPECT_EQ(BrelMusicManager::CurrentMusicName(), "tables/sounds/music/HomeMusic");
    EXPECT_TRUE(FromBrel::Sound::SoundPlayer::GetAudioSource(BrelMusicManager::CurrentMusicID()));
    EXPECT_FLOAT_EQ(CurtainAlpha(), 1.0f) << "the curtain still covers the home";
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.0f);

    // The curtain lifts within a second of the fade and the handler leaves a frame later.
    EXPECT_LT(FramesUntilHandlerGone(2.0), 1.2);
    EXPECT_FALSE(FromBrel::Sound::SoundPlayer::GetAudioSource(farmMusic)) << "the farm's music faded out";
    EXPECT_TRUE(QVCommon::QVInput::Instance().IsInputEnabled());

    // The handler of the first change is gone by now, which lets this one start. The way back
    // saves again, bringing the count to two.
    SceneLoader::LoadScene("MiniFarm", true);
    Frames(3);
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(SceneIsLoaded("MiniFarm"));
    EXPECT_EQ(BrelMusicManager::CurrentMusicName(), "tables/sounds/music/FarmMusic");
    EXPECT_LT(FramesUntilHandlerGone(2.0), 1.2);
}

TEST_F(SceneLoaderTest, InputComesBackOnlyWhenTheCurtainHasFaded) {
    SceneManager::Load("scenes/MiniFarm");
    Frames(1);
    // Input is switched off by the test itself, so finding it on at the end shows that the scene
    // change turned it back on.
    QVCommon::QVInput::Instance().DisableInput();
    SceneLoader::LoadScene("MiniHome", true);
    Frames(3);
    double elapsed = 0.0;
    float lastBackground = BackgroundAlpha();
    // Stops just short of the one-second fade, so input must be off at every step and some of the
    // background must be left. The ten frames afterwards add about 0.17 s, which takes the total
    // to about 1.12 s, past the end of the fade.
    while (elapsed < 0.95) {
        Runtime::Frame(FrameSeconds);
        elapsed += FrameSeconds;
        EXPECT_FALSE(QVCommon::QVInput::Instance().IsInputEnabled()) << "at " << elapsed << " s";
        const float background = BackgroundAlpha();
        // The small margin lets two equal alphas differ by float rounding without failing.
        EXPECT_LE(background, lastBackground + 1e-6f) << "the curtain only ever lightens";
        lastBackground = background;
    }
    EXPECT_GT(lastBackground, 0.0f);
    Frames(10);
    EXPECT_TRUE(QVCommon::QVInput::Instance().IsInputEnabled());
}

TEST_F(SceneLoaderTest, AChangeWithoutACurtainKeepsTheLoadingScreenInvisible) {
    SceneLoader::LoadScene("MiniFarm", false);
    Frames(1);
    // The handler exists at this point, since a missing one would read as minus one. It is there
    // but fully transparent.
    EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);
    Frames(2);
    EXPECT_TRUE(SceneIsLoaded("MiniFarm"));
    EXPECT_LT(FramesUntilHandlerGone(2.0), 1.2);
}

TEST_F(SceneLoaderTest, ASecondChangeDuringAChangeIsIgnored) {
    SceneManager::Load("scenes/MiniFarm");
    Frames(1);
    SceneLoader::LoadScene("MiniHome", true);
    SceneLoader::LoadScene("MiniBarn", true);
    Frames(1);
    // One frame in, the loading flag is already down, as the first test shows, but the context is
    // still set. The call must be dropped all the same, so the flag alone does not decide whether
    // a change is under way.
    SceneLoader::LoadScene("MiniBarn", true);
    EXPECT_EQ(SceneLoader::LoadingContext->TargetSceneName, "MiniHome");
    Frames(2);
    EXPECT_TRUE(SceneIsLoaded("MiniHome"));
    EXPECT_FALSE(SceneIsLoaded("MiniBarn"));
    EXPECT_EQ(saves, 1);
    // Inactive handlers are presumably of interest too, but what counts is that one handler
    // exists: a second change let through would have brought its own.
    EXPECT_EQ(SceneManager::FindAll<LoadingHandler>(true).size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "completed"}));
    // The elapsed time is not needed here. The wait itself is, because the next LoadScene has to
    // start after the handler has gone.
    FramesUntilHandlerGone(2.0);

    // Once the change is over, the next one goes ahead.
    SceneLoader::LoadScene("MiniBarn", true);
    Frames(3);
    EXPECT_TRUE(SceneIsLoaded("MiniBarn"));
}

TEST_F(SceneLoaderTest, TheNewRootInitialisesBehindTheCurtainWhenTheGameCameThroughTheStarter) {
    // Initialising the tracker is what makes LaunchedFromStart true; the assertion below guards
    // that precondition for the rest of the test.
    QV::Brel::Core::ApplicationTracker::Instance()->Initialize();
    ASSERT_TRUE(QV::Brel::Core::ApplicationTracker::LaunchedFromStart());
    // The root leaves its start to the loading handler then.
    QV::Brel::Core::SceneRootServices::Current().LaunchedFromStart = [] { return true; };
    SceneLoader::LoadScene("MiniRoot", true);
    Frames(3);
    QV::Brel::Core::LocalSceneManager* root = QV::Brel::Core::LocalSceneManager::Instance();
    ASSERT_TRUE(root);
    // The root is initialised while the background is still opaque, so the player does not see the
    // scene being set up.
    EXPECT_TRUE(root->Initialized());
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.0f);
    EXPECT_LT(FramesUntilHandlerGone(2.0), 1.2) << "the root ran the handler's scene-initialised step";
}

} // namespace
} // namespace JX::Shell
