/*
 * Loads the shipped starter scene and walks through its pages as a new, returning or offline
 * player would: consent, age, connection and clock, up to the farm. The tests press buttons by
 * raising their click events, let time pass by running frames and read from CoreStarter which step
 * is waiting. Answers go to preferences in a temporary folder, so a second Start in the same test
 * acts as the next launch. That folder has to be set before the preferences are reopened, or they
 * would be read from elsewhere.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/kernel/Lg.h"
#include "framework/kernel/PersistentData.h"
#include "shell/base/StoredPrefs.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/startscreens/AgeSurveyRunner.h"
#include "shell/startscreens/InternetConnectionCheck.h"
#include "shell/startscreens/PrivacyPolicyPopOut.h"
#include "shell/startup/CoreStarter.h"
#include "shell/startup/StarterRunnerAnalytics.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

/// The shipped starter scene on a fresh data folder, run frame by frame.
class StartPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _folder = std::filesystem::temp_directory_path() / ("gorb-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        FromBrel::Utils::PersistentData::SetFolder(_folder.string());
        // Reopened after the folder is set, so the store starts from the empty folder and holds no
        // earlier answers.
        StoredPrefs::Reopen();
        StarterRunnerAnalytics::Reset();
        // No time source: nothing leaves the machine, and the clock's step falls back to the device.
        InternetTimeSettings::Current() = {};
        CoreStarter::IsReloading = false;
        ::test::MountGameContent();
        engine::AudioSystem::Attach(&_audio);
        engine::Languages::LoadFromContent(std::vector<std::string>{"en", "zh-Hans"});
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.push_back(std::string(m.text));
        });
    }
    // The reachability is set back because the offline test changes it for the whole process. The
    // audio system lets go of the device here, before the fixture's member is destroyed.
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEcho(false, true);
        engine::NetworkReachability::Set(engine::Reachability::ViaLocalArea);
        CoreStarter::DestroySingleton();
        engine::Runtime::Reset();
        engine::AudioSystem::Attach(nullptr);
        engine::Content::UnmountAll();
        StoredPrefs::Reopen();
        std::filesystem::remove_all(_folder);
    }

    // Also used for a second launch within one test: the old starter is destroyed first, so the
    // newly loaded scene works with its own.
    void Start() {
        CoreStarter::DestroySingleton();
        engine::SceneManager::Load("scenes/GorbStarter");
        Frames(3);
    }
    static void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::Frame(seconds);
    }
    // Looks in the active scene only, so after the start has left for the farm the pages are no
    // longer found and this throws.
    static engine::Entity& Find(const std::string& path) {
        engine::Entity* entity = engine::SceneManager::Active().Find(path);
        if (!entity) throw std::runtime_error("no " + path);
        return *entity;
    }
    static bool Shown(const std::string& page) { return Find(page).ActiveInHierarchy(); }
    // Runs frames of a tenth of a second until the condition holds, for at most a minute of game time.
    template <class F>
    static bool RunUntil(F&& condition) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last, so the result is the state at the end.
        for (int frame = 0; frame < 600 && !condition(); ++frame)
            engine::Runtime::Frame(0.1);
        return condition();
    }
    // With no time source reachable the clock's page shows once; after its button the start goes on with the
    // device's clock and reaches its last step.
    void PassTheClockToTheEnd() {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(RunUntil([] { return Shown("TimeRetryPage"); })) << "stuck at " << Running();
        Press("TimeRetryPage/Panel/Continue");
        ASSERT_TRUE(RunUntil([] { return Running() == "StartSceneLoader"; })) << "stuck at " << Running();
        EXPECT_FALSE(Shown("TimeRetryPage"));
    }
    // Raises the click event directly, with no pointer and no check that the page is shown. That
    // lets a test press a button on a page that has already closed.
    static void Press(const std::string& path) { Find(path).GetComponent<engine::Button>()->OnClick.Raise(); }
    // Empty when no step is running, so it can be compared and printed without a null check.
    static std::string Running() {
        RunnerBase* runner = CoreStarter::Instance()->CurrentRunner();
        return runner ? runner->Name() : "";
    }

    std::vector<std::string> errors;

private:
    std::filesystem::path _folder;
    engine::AudioDevice _audio = engine::AudioDevice::OpenLoopback(44100);
    int _listener = 0;
};

TEST_F(StartPagesTest, ANewPlayerPassesConsentAndAgeOnceAndTheStartGoesOnToTheFirstScene) {
    Start();
    ASSERT_TRUE(Shown("PrivacyPage"));
    EXPECT_EQ(Running(), "PrivacyPolicyPopOut");
    // Two seconds of frames, to show that the step does not complete by itself.
    Frames(120);
    EXPECT_EQ(Running(), "PrivacyPolicyPopOut") << "a page waits for its button";

    // The first refusal only asks again; agreeing after it stores the consent without quitting.
    Press("PrivacyPage/Panel/Disagree");
    EXPECT_EQ(Find("PrivacyPage/Panel/Body").GetComponent<engine::LocalizedText>()->Key(), "confirm_quit");
    EXPECT_FALSE(engine::Runtime::IsQuitting());
    Press("PrivacyPage/Panel/Agree");
    // This press lands on a page already closed. If it counted, it would complete the age step,
    // which by now is the running one.
    Press("PrivacyPage/Panel/Agree");
    EXPECT_EQ(StoredPrefs::Store().GetString(PrivacyPolicyPopOut::PrivacyConfirmKey), "Done");
    EXPECT_FALSE(Shown("PrivacyPage"));
    ASSERT_TRUE(Shown("AgePage"));
    EXPECT_EQ(Running(), "AgeSurveyRunner") << "the second press moved nothing on";

    // Without the tick the page stays; halves go to the even age.
    auto& slider = *Find("AgePage/Panel/Slider").GetComponent<engine::Slider>();
    // 13.5 lies midway between 13 and 14 and goes up to 14, while 12.5 below goes down to 12;
    // plain rounding up would give 13 there.
    slider.SetValue(13.5f);
    EXPECT_EQ(Find("AgePage/Panel/Age/Number").GetComponent<engine::Text>()->Value(), "14");
    slider.SetValue(12.5f);
    Press("AgePage/Panel/Confirm");
    Frames(2);
    EXPECT_EQ(Running(), "AgeSurveyRunner");
    // -1 stands for no stored age: the refused confirm wrote nothing.
    EXPECT_EQ(AgeSurveyRunner::TryGetAge(), -1);

    Find("AgePage/Panel/Agreement/Checkbox").GetComponent<engine::Toggle>()->SetIsOn(true);
    Press("AgePage/Panel/Confirm");
    EXPECT_EQ(AgeSurveyRunner::TryGetAge(), 12);
    EXPECT_EQ(StarterRunnerAnalytics::UserAge, 12);
    EXPECT_FALSE(Shown("AgePage"));
    PassTheClockToTheEnd();
    // The last step leaves for the farm.
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::Active().Name() == "Farm"; }));

    // The answers are kept in the data folder: the next start asks neither again.
    StoredPrefs::Reopen();
    Start();
    EXPECT_FALSE(Shown("PrivacyPage"));
    EXPECT_FALSE(Shown("AgePage"));
    PassTheClockToTheEnd();
}

TEST_F(StartPagesTest, TheBackKeyRefusesTheTermsAndASecondRefusalQuits) {
    Start();
    ASSERT_TRUE(Shown("PrivacyPage"));
    // The back key counts as the first refusal, so one press of Disagree afterwards is already the
    // second and quits.
    BackButtonManager::Instance()->OnBackButtonClicked();
    EXPECT_EQ(Find("PrivacyPage/Panel/Body").GetComponent<engine::LocalizedText>()->Key(), "confirm_quit");
    EXPECT_FALSE(engine::Runtime::IsQuitting());

    Press("PrivacyPage/Panel/Disagree");
    EXPECT_TRUE(engine::Runtime::IsQuitting());
    EXPECT_FALSE(StoredPrefs::Store().HasKey(PrivacyPolicyPopOut::PrivacyConfirmKey));
}

TEST_F(StartPagesTest, OfflineTheStartWaitsOnItsPageAndGoesOnByItselfOnceOnline) {
    // Both answers are stored beforehand, so the consent and age pages do not hold the start
    // before it reaches the connection check.
    StoredPrefs::Store().SetString(PrivacyPolicyPopOut::PrivacyConfirmKey, "Done");
    StoredPrefs::Store().SetInt(AgeSurveyRunner::AgeSurveyKey, 30);
    engine::NetworkReachability::Set(engine::Reachability::NotReachable);
    Start();
    ASSERT_TRUE(Shown("OfflinePage"));

    Press("OfflinePage/Panel/Retry");
    // Three seconds offline after the retry: the page must neither close nor let the step
    // complete.
    Frames(180);
    EXPECT_TRUE(Shown("OfflinePage"));
    EXPECT_EQ(Running(), "InternetConnectionCheck");

    // Noticed within about a second, with no tap.
    engine::NetworkReachability::Set(engine::Reachability::ViaCarrier);
    // 66 frames are 1.1 seconds, one second with a small margin.
    Frames(66);
    EXPECT_FALSE(Shown("OfflinePage"));
    EXPECT_NE(Running(), "InternetConnectionCheck");
}

} // namespace
} // namespace JX::Shell
