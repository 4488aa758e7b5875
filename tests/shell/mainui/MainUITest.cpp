/*
 * Drives the shipped main UI through its buttons and checks what it asks of the rest of the game.
 * The fixture mounts the game content, makes a bare scene and fills MainUILinks with lambdas that
 * answer from its own fields or record into them. A test then makes the UI with MakeUI, clicks or
 * steps frames with Seconds, and reads button scales, active flags or the recorded calls. A
 * requested scene change is seen through SceneLoader::LoadingContext. The links, loading state and
 * analytics time outlive a test, so both SetUp and TearDown clear them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "shell/items/ItemPack.h"
#include "shell/loading/SceneLoader.h"
#include "shell/mainui/MainUI.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;
using engine::SceneManager;

/// A page that counts how it was opened, made by the factory as every pop-out is.
class CountingPopOut;
// The settings take the page as a template argument and the page takes the settings in its base,
// so the page has to be declared ahead of both.
class CountingPopOutSettings : public FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<CountingPopOut> {};
class CountingPopOut : public FromBrel::Utils::SingleBehaviour<CountingPopOut, CountingPopOutSettings> {
public:
    static void Describe(engine::Type<CountingPopOut>&) {}
    // Keeps one entry per opening, holding the number of packs, so the vector tells both how often
    // and with what the page was shown.
    void DoShow(const Items::ItemPack& pack) { shown.push_back(pack.Packs.size()); }
    std::vector<size_t> shown;
};

/// The shipped main UI in a bare scene, with the features it asks counted.
class MainUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        ::test::MountGameContent();
        engine::Application::SetIsPlaying(true);
        SceneManager::Create("Field", engine::LoadMode::Single);
        SceneLoader::LoadingContext.reset();
        SceneLoader::SetIsLoading(false);
        MyAnalyticsManager::BeforeFirstTimeEnterHome.reset();
        MainUILinks& links = MainUILinks::Current();
        // Empties the links before filling them, so a callback not set here cannot be one left by
        // an earlier test.
        links = {};
        // The lambdas read the fields when called, so a test can change home or seedToClaim after
        // the UI is made.
        links.IsHouseDesignerSceneCurrently = [this] { return home; };
        links.HasSeedToClaim = [this] { return seedToClaim; };
        links.ShowShop = [this](ShopName tab) { tabs.push_back(tab); };
        links.SendCurrencyChangedForAll = [this](bool snap) { currencySnaps.push_back(snap); };
        links.TryMarkGuideComplete = [this](int guide) {
            marked.push_back(guide);
            // Notes the scene asked for at the moment of marking, which lets a test check the
            // order of the two calls. An empty string means the guide was marked before any change
            // was asked for.
            markedWithTarget = SceneLoader::LoadingContext ? SceneLoader::LoadingContext->TargetSceneName : "";
        };
    }
    void TearDown() override {
        // The lambdas capture the fixture, which ends with the test, so they must not stay in the
        // shared links.
        MainUILinks::Current() = {};
        SceneLoader::LoadingContext.reset();
        SceneLoader::SetIsLoading(false);
        MyAnalyticsManager::BeforeFirstTimeEnterHome.reset();
        SceneManager::EndAll();
        Runtime::Reset();
        engine::Application::SetIsPlaying(false);
        engine::Content::UnmountAll();
    }

    // Needs an active scene. The template brings the MainUI component, which is then reached
    // through Instance() and initialised by hand.
    engine::Ref<MainUI> MakeUI() {
        engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/MainUI"));
        engine::Ref<MainUI> ui = MainUI::Instance();
        ui->Init();
        return ui;
    }
    static void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0)
            Runtime::Frame(1.0 / 60.0);
    }
    // The path is relative to the MainUI entity and must exist, as the result of Find is used
    // unchecked. Only x is read.
    static float ScaleOf(const char* path) {
        return SceneManager::Active().Find(std::string("MainUI/") + path)->GetTransform().LocalScale().x;
    }
    static bool IsActive(const char* path) {
        return SceneManager::Active().Find(std::string("MainUI/") + path)->ActiveSelf();
    }
    // A change of scene asked for by the switch, forgotten so that the next click counts.
    static std::string TakeRequestedScene() {
        // The name is copied before the reset, which destroys the context it comes from.
        std::string target = SceneLoader::LoadingContext ? SceneLoader::LoadingContext->TargetSceneName : "";
        SceneLoader::LoadingContext.reset();
        SceneLoader::SetIsLoading(false);
        return target;
    }

    bool home = false;
    bool seedToClaim = false;
    std::vector<ShopName> tabs;
    std::vector<bool> currencySnaps;
    std::vector<int> marked;
    std::string markedWithTarget;
};

TEST_F(MainUITest, InitHidesTheButtonsAtOnceRefreshesTheWalletOnceAndShowsTheWayOut) {
    for (bool inHome : {false, true}) {
        SCOPED_TRACE(inHome ? "home" : "farm");
        SceneManager::Create("Field", engine::LoadMode::Single);
        home = inHome;
        // Drops the refresh recorded in the farm round, so the home round has to produce its own
        // single entry.
        currencySnaps.clear();
        // Removes the UI of the previous round, so that Instance() in MakeUI gives the one just
        // made.
        MainUI::DestroySingleton();
        MakeUI();
        EXPECT_EQ(currencySnaps, std::vector<bool>{true});
        // No frame has run since Init, so a scale of 0 here means the buttons were hidden without
        // an animation.
        for (const char* button : {"SwitchScene", "ShopButton", "CollectionBookButton", "CurrencyBar"})
            EXPECT_EQ(ScaleOf(button), 0.0f) << button;
        EXPECT_EQ(IsActive("SwitchScene/ToHomeButton"), !inHome);
        EXPECT_EQ(IsActive("SwitchScene/ToFarmButton"), inHome);
    }
}

TEST_F(MainUITest, TheHomePopsInThreeButtonsWithoutTheCollectionBookAndHidingTakesAllFour) {
    for (bool inHome : {false, true}) {
        SCOPED_TRACE(inHome ? "home" : "farm");
        SceneManager::Create("Field", engine::LoadMode::Single);
        home = inHome;
        MainUI::DestroySingleton();
        engine::Ref<MainUI> ui = MakeUI();
        ui->ToggleMainUIButtons(true, false);
        // Half a second is about 30 frames, enough for the pop-in to settle on exactly 1, which
        // the exact comparisons rely on.
        Seconds(0.5);
        EXPECT_EQ(ScaleOf("ShopButton"), 1.0f);
        EXPECT_EQ(ScaleOf("SwitchScene"), 1.0f);
        EXPECT_EQ(ScaleOf("CurrencyBar"), 1.0f);
        // At home the collection book is left at the 0 that Init gave it.
        EXPECT_EQ(ScaleOf("CollectionBookButton"), inHome ? 0.0f : 1.0f);
        ui->ToggleMainUIButtons(false, false);
        Seconds(0.5);
        for (const char* button : {"SwitchScene", "ShopButton", "CollectionBookButton", "CurrencyBar"})
            EXPECT_EQ(ScaleOf(button), 0.0f) << button;
    }
}

// One UI serves all four cases because the scene and the seed are looked up at the click. On the
// farm a claimable seed picks DailySeed and otherwise Seed; at home the seed makes no difference
// and Furniture opens.
TEST_F(MainUITest, TheShopOpensOnTheTabOfTheScene) {
    struct Case {
        bool home;
        bool seedToClaim;
        ShopName tab;
    };
    engine::Ref<MainUI> ui = MakeUI();
    for (Case c : {Case{false, true, ShopName::DailySeed}, Case{false, false, ShopName::Seed},
                   Case{true, true, ShopName::Furniture}, Case{true, false, ShopName::Furniture}}) {
        home = c.home;
        seedToClaim = c.seedToClaim;
        tabs.clear();
        ui->OnShopButtonClicked();
        EXPECT_EQ(tabs, std::vector<ShopName>{c.tab}) << c.home << c.seedToClaim;
    }
}

TEST_F(MainUITest, TheSwitchGoesHomeOnceTimedAndBackWithoutMarkingTheGuide) {
    MakeUI();
    // Lets the clock move on first, so that the recorded time can be greater than zero.
    Seconds(0.2);
    MainUI::ToFarmAndHomeButton_OnClick();
    EXPECT_EQ(TakeRequestedScene(), "HouseDesigner_Summer01");
    EXPECT_EQ(marked, std::vector<int>{MainUI::S61_ToHomeButton_Hint});
    EXPECT_EQ(markedWithTarget, "HouseDesigner_Summer01") << "marked once the home is asked for";
    ASSERT_TRUE(MyAnalyticsManager::BeforeFirstTimeEnterHome);
    const engine::TimeSpan first = *MyAnalyticsManager::BeforeFirstTimeEnterHome;
    EXPECT_GT(first, engine::TimeSpan::Zero());

    // Moves the clock again, so a second recording would differ from the first and be noticed.
    Seconds(0.2);
    MainUI::ToFarmAndHomeButton_OnClick();
    TakeRequestedScene();
    EXPECT_EQ(*MyAnalyticsManager::BeforeFirstTimeEnterHome, first) << "a later trip leaves the first time";

    home = true;
    marked.clear();
    // Emptied so that the trip back to the farm would show if it recorded a time.
    MyAnalyticsManager::BeforeFirstTimeEnterHome.reset();
    MainUI::ToFarmAndHomeButton_OnClick();
    EXPECT_EQ(TakeRequestedScene(), "Farm");
    EXPECT_TRUE(marked.empty());
    EXPECT_FALSE(MyAnalyticsManager::BeforeFirstTimeEnterHome);
}

TEST_F(MainUITest, AFactoryEntryMakesThePageUnderTheCanvasOnceAndShowsItAgain) {
    engine::Ref<MainUI> ui = MakeUI();
    Items::ItemPack pack;
    // Two default packs are enough, since the page only counts them; the second call passes an
    // empty pack and so adds 0.
    pack.Packs.resize(2);
    MainUI::ShowGetItemPopOut<CountingPopOut>(pack);
    MainUI::ShowGetItemPopOut<CountingPopOut>({});
    engine::Ref<CountingPopOut> page = CountingPopOut::Instance();
    ASSERT_TRUE(page);
    // Both counts sit in one page, so the second call reused the page instead of making another.
    EXPECT_EQ(page->shown, (std::vector<size_t>{2, 0}));
    EXPECT_EQ(page->GetEntity().Parent(), &ui->Canvas()->GetEntity());
}

} // namespace
} // namespace JX::Shell

// Stands at global scope. The page is in an unnamed namespace, whose names can be reached through
// the enclosing JX::Shell.
ENGINE_REGISTER(JX::Shell::CountingPopOut)
