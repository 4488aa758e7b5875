/*
 * Drives the game services end to end against a local backend file: sign-in, cloud saves, remote
 * settings and analytics. The fixture resets the process-wide state around each test, then points
 * the services at one backend file and a per-device folder, both inside a temporary folder.
 * Requests hand back tasks that finish as frames run, so the tests advance time through a helper
 * that also surfaces a task's failure as an exception. Initialisation has to come before sign-in,
 * and sign-in before any cloud call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "../storage/TemporaryFolder.h"
#include "engine/async/TaskCore.h"
#include "engine/core/Runtime.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalBackend.h"
#include "engine/storage/AtomicFile.h"

namespace engine::services {
namespace {

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        TaskScheduler::Reset();
        GameServices::Reset();
        UseDevice("deviceA");
    }
    void TearDown() override {
        GameServices::Reset();
        TaskScheduler::Reset();
        Runtime::Reset();
    }
    // Another data folder on the same backend is another device; the process starts afresh on it.
    void UseDevice(const std::string& name) {
        // Without this reset, the player signed in on the previous device would still be in
        // memory. The backend path stays the same for every name, so accounts carry over while
        // device files do not. Tests must call Start again afterwards.
        GameServices::Reset();
        GameServices::Configure({folder / "backend.db", folder / name});
    }
    // Stops as soon as the task is done, or after one second of game time with the default ten
    // frames. Result throws the stored error of a failed task, which is what the EXPECT_THROW
    // checks rely on.
    template <class T>
    static T Run(const Task<T>& task, int frames = 10) {
        for (int i = 0; i < frames && !task.IsDone(); ++i)
            Runtime::Frame(0.1);
        return task.Result();
    }
    void Start() { Run(GameServices::Initialize()); }

    test::TemporaryFolder folder;
};

TEST_F(GameServicesTest, AnswersComeOnALaterFrameAndCallsNeedInitialisation) {
    // The call itself does not throw; the refusal is kept in the task and comes out when Run asks
    // for the result.
    Task<void> early = GameServices::Auth().SignInAnonymously();
    EXPECT_THROW(Run(early), ServiceError);

    Task<void> init = GameServices::Initialize();
    EXPECT_FALSE(init.IsDone());
    EXPECT_EQ(GameServices::State(), ServicesState::Initializing);
    Run(init);
    EXPECT_EQ(GameServices::State(), ServicesState::Initialized);

    Task<void> signIn = GameServices::Auth().SignInAnonymously();
    EXPECT_FALSE(signIn.IsDone());
    Run(signIn);
    EXPECT_TRUE(GameServices::Auth().IsSignedIn());
}

TEST_F(GameServicesTest, TheCachedSessionSignsTheSamePlayerInOnTheSameDeviceOnly) {
    Start();
    Authentication& auth = GameServices::Auth();
    EXPECT_FALSE(auth.SessionTokenExists());
    Run(auth.SignInAnonymously());
    std::string player = auth.PlayerId();
    ASSERT_FALSE(player.empty());

    // The device keeps the token privately; the backend only a hash of it.
    std::string tokenFile = folder / "deviceA/services-session";
    struct stat info {};
    ASSERT_EQ(stat(tokenFile.c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions: 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string token = *AtomicFile::Read(tokenFile);
    std::string backendBytes = *AtomicFile::Read(folder / "backend.db");
    // Searching the raw bytes catches a plain token wherever the backend might have stored it.
    EXPECT_EQ(backendBytes.find(token), std::string::npos);

    UseDevice("deviceA");
    Start();
    EXPECT_TRUE(GameServices::Auth().SessionTokenExists());
    Run(GameServices::Auth().SignInAnonymously());
    EXPECT_EQ(GameServices::Auth().PlayerId(), player);

    // This folder holds no session yet, so the anonymous sign-in creates another player although
    // the backend is shared.
    UseDevice("deviceB");
    Start();
    Run(GameServices::Auth().SignInAnonymously());
    EXPECT_NE(GameServices::Auth().PlayerId(), player);
}

TEST_F(GameServicesTest, ProviderAccountsFollowThePlayerAcrossDevicesAndLinkOnce) {
    Start();
    Run(GameServices::Auth().SignInWithProvider("google", "ann"));
    std::string ann = GameServices::Auth().PlayerId();
    Run(GameServices::Cloud().Save({{"Coins", 1000}, {"Name", "Ann"}}));

    UseDevice("deviceB");
    Start();
    Run(GameServices::Auth().SignInWithProvider("google", "ann"));
    EXPECT_EQ(GameServices::Auth().PlayerId(), ann);
    auto loaded = Run(GameServices::Cloud().Load({"Coins", "Name", "Missing"}));
    // Three keys are asked for and two come back: an unknown key is left out rather than reported
    // as an error. The assertion stops the test before the lookups below could throw on an absent
    // key.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.at("Coins").AsInt(), 1000);
    EXPECT_EQ(loaded.at("Name").AsString(), "Ann");

    UseDevice("deviceC");
    Start();
    Run(GameServices::Auth().SignInAnonymously());
    // A plain EXPECT_THROW would accept any ServiceError; catching it lets the test check the code
    // as well.
    try {
        Run(GameServices::Auth().LinkWithProvider("google", "ann"));
        FAIL() << "linking an account of another player succeeded";
    } catch (const ServiceError& error) {
        EXPECT_EQ(error.Code(), ServiceErrorCode::AccountAlreadyLinked);
    }
}

TEST_F(GameServicesTest, RefusalsAndFailuresReachTheCaller) {
    Start();
    std::vector<std::string> failures;
    GameServices::Auth().SignInFailed().Add(nullptr, [&](const ServiceError& e) { failures.push_back(e.what()); });

    // Signed out, the cloud refuses.
    EXPECT_THROW(Run(GameServices::Cloud().Save({{"Coins", 1}})), ServiceError);

    GameServices::Auth().Behaviour.Fail = true;
    EXPECT_THROW(Run(GameServices::Auth().SignInAnonymously()), ServiceError);
    // The refused cloud save above also threw a ServiceError but is not counted, as this event
    // reports sign-in failures.
    EXPECT_EQ(failures.size(), 1u);
    GameServices::Auth().Behaviour.Fail = false;

    // A token the backend no longer knows is dropped, so the next sign-in makes a new player.
    Run(GameServices::Auth().SignInAnonymously());
    Run(GameServices::Auth().DeleteAccount());
    EXPECT_FALSE(GameServices::Auth().IsSignedIn());
    // Written behind the running service's back: the failure that follows shows that sign-in reads
    // the token from this file.
    AtomicFile::Write(folder / "deviceA/services-session", std::string_view("stale"), 0600);
    EXPECT_THROW(Run(GameServices::Auth().SignInAnonymously()), ServiceError);
    EXPECT_FALSE(GameServices::Auth().SessionTokenExists());
    Run(GameServices::Auth().SignInAnonymously());
    EXPECT_TRUE(GameServices::Auth().IsSignedIn());

    // A slow cloud answers only after its latency.
    GameServices::Cloud().Behaviour.Latency = 0.5f;
    Task<void> slow = GameServices::Cloud().Save({{"Coins", 2}});
    // Two frames make 0.2 seconds, short of the 0.5 second latency. Run then has up to ten more
    // frames to let the save finish.
    Runtime::Frame(0.1);
    Runtime::Frame(0.1);
    EXPECT_FALSE(slow.IsDone());
    Run(slow);
}

TEST_F(GameServicesTest, RemoteSettingsFallBackToTheLastFetchThenToNone) {
    Start();
    GameServices::Backend().SetSetting("RatingFilterEnabled", "true");
    // Settings are given as JSON text, so this one is a string, not a number, and GetInt answers
    // with the caller's fallback of 7, just as it does for an absent key.
    GameServices::Backend().SetSetting("Odd", "\"text\"");
    RemoteConfig& config = GameServices::Config();
    int completed = 0;
    config.FetchCompleted().Add(nullptr, [&](const ConfigResponse&) { ++completed; });

    ConfigResponse fresh = Run(config.Fetch());
    EXPECT_EQ(fresh.Origin, ConfigOrigin::Remote);
    EXPECT_EQ(fresh.Status, ConfigRequestStatus::Success);
    EXPECT_TRUE(config.GetBool("RatingFilterEnabled"));
    EXPECT_EQ(config.GetInt("Odd", 7), 7);
    EXPECT_EQ(config.GetInt("Absent", 3), 3);

    // Stays set for both remaining fetches. A failed fetch does not throw: the response tells
    // where the values came from.
    config.Behaviour.Fail = true;
    ConfigResponse cached = Run(config.Fetch());
    EXPECT_EQ(cached.Origin, ConfigOrigin::Cached);
    EXPECT_EQ(cached.Status, ConfigRequestStatus::Failed);
    EXPECT_TRUE(config.GetBool("RatingFilterEnabled"));

    // With the stored copy gone, the next failed fetch has nothing to fall back on, and the values
    // already in memory are dropped too, so GetBool returns false.
    std::filesystem::remove(folder / "deviceA/remote-config.json");
    ConfigResponse none = Run(config.Fetch());
    EXPECT_EQ(none.Origin, ConfigOrigin::Default);
    EXPECT_FALSE(config.GetBool("RatingFilterEnabled"));
    // One call per fetch, the two failed ones included.
    EXPECT_EQ(completed, 3);
}

TEST_F(GameServicesTest, AnalyticsRecordsOnlyWhileCollecting) {
    // Throws straight from the call, with no task to wait for.
    EXPECT_THROW(GameServices::Events().StartDataCollection(), ServiceError);
    Start();
    // Dropped for good rather than queued: starting the collection afterwards does not bring it
    // back, so one event is expected below.
    GameServices::Events().RecordEvent("ignored");
    GameServices::Events().StartDataCollection();
    GameServices::Events().RecordEvent("game_start", {{"level", 2}, {"age", 12}});
    for (int i = 0; i < 3; ++i)
        Runtime::Frame(0.1);
    std::vector<StoredEvent> events = GameServices::Backend().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "game_start");
    // Sorting by name would put age before level, so this text also proves that the order is kept.
    EXPECT_EQ(events[0].ParametersJson, R"({"level":2,"age":12})") << "in the order the event names them";
}

} // namespace
} // namespace engine::services
