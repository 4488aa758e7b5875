#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/app/CoreMessageCenter.h"

namespace QV::Brel::Core::TrackerTest {

/// Hears the core messages, as the farm plots and the designer do.
class Listener : public engine::Component {
public:
    static void Describe(engine::Type<Listener>&) {}
    void OnAppPause(bool paused) { heard.push_back(paused ? "pause" : "resume"); }
    void OnAppEscape() { heard.push_back("escape"); }
    std::vector<std::string> heard;
};

} // namespace QV::Brel::Core::TrackerTest

// Used outside the namespace with the full name, which is why the namespace is closed and opened
// again around it.
ENGINE_REGISTER(QV::Brel::Core::TrackerTest::Listener)

namespace QV::Brel::Core::TrackerTest {
namespace {

struct Save {
    bool toCloud;
    SavePoint point;
    bool operator==(const Save&) const = default;
};

class ApplicationTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Input::Reset();
        AppShellLinks::Current() = {};
        // Keeps errors only; other log levels may occur without failing a test. The returned
        // number is needed to remove the listener again.
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
        tracker = ApplicationTracker::Instance();
        listener = &engine::Entity::Create("listener").AddComponent<Listener>();
        CoreMessageCenter::Instance().AddReceiver(CoreMessageCenter::AppPause, listener, &Listener::OnAppPause);
        CoreMessageCenter::Instance().AddReceiver(CoreMessageCenter::AppEscape, listener, &Listener::OnAppEscape);
        // One frame lets the new components start before a test sends them anything.
        engine::Runtime::Frame(0.1);
    }
    void TearDown() override {
        // Receivers go while the listener still exists, that is before Runtime::Reset. The log
        // listener and the links also hold `this`, so they must not outlive the fixture.
        CoreMessageCenter::Instance().RemoveReceiver(CoreMessageCenter::AppPause, listener, &Listener::OnAppPause);
        CoreMessageCenter::Instance().RemoveReceiver(CoreMessageCenter::AppEscape, listener, &Listener::OnAppEscape);
        engine::Log::RemoveListener(_log);
        AppShellLinks::Current() = {};
        engine::Input::Reset();
        engine::Runtime::Reset();
    }
    void WireSaves(bool loading, bool loaded) {
        AppShellLinks& links = AppShellLinks::Current();
        // The functions read the fixture's fields when called, so a test can change `sceneLoading`
        // later without wiring again.
        links.IsSceneLoading = [this] { return sceneLoading; };
        links.HadDataLoaded = [this] { return dataLoaded; };
        links.SaveAllData = [this](bool toCloud, SavePoint point) { saves.push_back({toCloud, point}); };
        sceneLoading = loading;
        dataLoaded = loaded;
    }
    // The back key goes down in one frame and up in the next; then time runs on to `seconds` after the press.
    void BackKey(double seconds = 0.1) {
        engine::Input::KeyChanged(engine::Key::Escape, true);
        engine::Runtime::Frame(0.05);
        engine::Input::KeyChanged(engine::Key::Escape, false);
        engine::Runtime::Frame(0.05);
        // The two frames above already took 0.1 s, so the default runs no further ones.
        for (double left = seconds - 0.1; left > 1e-9; left -= 0.05)
            engine::Runtime::Frame(0.05);
    }

    engine::Ref<ApplicationTracker> tracker;
    Listener* listener = nullptr;
    std::vector<Save> saves;
    std::vector<std::string> errors;
    bool sceneLoading = false;
    bool dataLoaded = true;

private:
    int _log = 0;
};

TEST_F(ApplicationTrackerTest, IsOneKeptServiceThatRemembersTheLaunchFromStart) {
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->GetEntity().GetScene().Name(), "KeptAcrossScenes");
    EXPECT_EQ(ApplicationTracker::Instance(), tracker);
    tracker->Initialize();
    EXPECT_TRUE(ApplicationTracker::LaunchedFromStart());
}

TEST_F(ApplicationTrackerTest, PauseSavesOnceToTheCloudAndAnnouncesBothChanges) {
    WireSaves(false, true);
    engine::Runtime::SetPaused(true);
    engine::Runtime::SetPaused(false);
    // One entry after both changes: going into the pause saves, coming back does not.
    EXPECT_EQ(saves, (std::vector<Save>{{true, SavePoint::PauseApp}}));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"pause", "resume"}));

    engine::Runtime::Quit();
    EXPECT_EQ(saves.back(), (Save{true, SavePoint::QuitApp}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ApplicationTrackerTest, ASaveWhileLoadingOrBeforeThePlayerDataIsRefusedButThePauseIsStillAnnounced) {
    struct Case {
        const char* name;
        bool loading;
        bool loaded;
    };
    for (Case c : {Case{"loading", true, true}, Case{"data not read", false, false}}) {
        SCOPED_TRACE(c.name);
        saves.clear();
        errors.clear();
        listener->heard.clear();
        WireSaves(c.loading, c.loaded);
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
        EXPECT_TRUE(saves.empty());
        // Both cases give the same text, also when no scene is loading and only the data is
        // missing. A single entry shows that the return from the pause does not try to save.
        EXPECT_EQ(errors, (std::vector<std::string>{"Saving data but failed, because is loading"}));
        EXPECT_EQ(listener->heard, (std::vector<std::string>{"pause", "resume"}));
    }
}

TEST_F(ApplicationTrackerTest, WithNothingWiredASaveDoesNothingAndLogsNothing) {
    // The links are empty functions here, so calling one unchecked would throw. The direct call
    // and the pause both have to get past that.
    ApplicationTracker::TrySaveGameState(true, SavePoint::PauseApp);
    engine::Runtime::SetPaused(true);
    engine::Runtime::SetPaused(false);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(ApplicationTrackerTest, BackKeyReleasesWithinASecondCountOnce) {
    BackKey(0.5);
    BackKey(0.6);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"escape"})) << "the second came 0.5 s after the first";
    // Releases fall at 0.1, 0.6 and 1.2 s. The third is only 0.6 s after the second but still
    // counts, so an ignored release does not start the wait again.
    BackKey();
    EXPECT_EQ(listener->heard.size(), 2u) << "1.1 s after the first";
}

TEST_F(ApplicationTrackerTest, AReleaseWhileLoadingSendsNothingAndStillStartsTheWait) {
    WireSaves(true, true);
    BackKey(0.5);
    // The second release at 0.6 s is no longer held back by loading, only by the wait that began
    // at 0.1 s. The third, at 1.2 s, is free of both.
    sceneLoading = false;
    BackKey(0.6);
    EXPECT_TRUE(listener->heard.empty()) << "the press during loading spent the second";
    BackKey();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"escape"}));
}

} // namespace
} // namespace QV::Brel::Core::TrackerTest
