/*
 * Runs the start-up steps for initialisation, analytics, settings and cloud saves one at a time,
 * and checks that each completes whether its backend call succeeds or not. RunStep returns the
 * number of completions, so an expected 1 rules out a stalled step as well as a double completion.
 * Several tests run the same step object again after changing a Behaviour switch, to show that one
 * outcome does not block the next. The last test calls the cloud functions directly, where a
 * refusal does reach the caller as an exception.
 */
#include "../ServicesFixture.h"
#include "engine/reflect/Json.h"
#include "engine/services/LocalBackend.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/services/cloud/CloudSaveRunner.h"
#include "shell/services/config/RemoteConfigManager.h"
#include "shell/services/config/RemoteConfigRunner.h"
#include "shell/services/hub/HubServiceInitializeRunner.h"
#include "shell/services/hub/HubServiceManager.h"

namespace JX::Shell::ServicesTest {
namespace {

namespace services = engine::services;
using ServicesStartTest = ServicesFixture;

TEST_F(ServicesStartTest, TheServicesStepCompletesWhetherOrNotTheBackendComesUp) {
    for (bool down : {true, false}) {
        // Each pass gets a device name of its own, and the assignment below also lifts the failure
        // again for the second pass.
        UseDevice(down ? "down" : "up");
        services::GameServices::InitializationBehaviour().Fail = down;
        auto& step = MakeStep<HubServiceInitializeRunner>("HubServiceInitializeRunner");
        RunnerConfig config;
        config.Set({.hubService = true});
        EXPECT_TRUE(step.ShouldRun(config));
        EXPECT_EQ(RunStep(step), 1) << (down ? "down" : "up");
        // Completion says nothing about success: the step ends both times, and only IsInitialized
        // tells the two outcomes apart.
        EXPECT_EQ(HubServiceManager::IsInitialized(), !down);
        if (!down) {
            EXPECT_EQ(services::GameServices::Environment(), "production");
        }
    }
    EXPECT_FALSE(MakeStep<HubServiceInitializeRunner>("off").ShouldRun(RunnerConfig()));
}

TEST_F(ServicesStartTest, TheAnalyticsStepCompletesAlsoWithoutTheBackend) {
    auto& step = MakeStep<HubAnalyticsRunner>("HubAnalyticsRunner");
    EXPECT_EQ(RunStep(step, 1), 1);
    EXPECT_FALSE(services::GameServices::Events().IsCollecting());
    EXPECT_FALSE(errors.empty()) << "the refusal is logged";

    StartBackend();
    // The same step object, refused a moment ago, turns collection on once the backend is there.
    EXPECT_EQ(RunStep(step, 1), 1);
    EXPECT_TRUE(services::GameServices::Events().IsCollecting());
}

TEST_F(ServicesStartTest, TheSettingsStepEndsWithTheFirstFetchWhateverItsOutcome) {
    RunnerConfig config;
    // Both switches are on, yet the step below still declines, because its own
    // `_mustLoadRemoteConfig` has not been set.
    config.Set({.hubService = true, .hubRemoteConfig = true});
    auto& off = MakeStep<RemoteConfigRunner>("RemoteConfigRunner");
    EXPECT_FALSE(off.ShouldRun(config)) << "not asked to load";

    StartBackend();
    // Stored as text and read as a bool. The reads below pass false as the default, so a true can
    // only come from the backend's setting.
    services::GameServices::Backend().SetSetting("RatingFilterEnabled", "true");
    auto& step = MakeStep<RemoteConfigRunner>("RemoteConfigRunner");
    Configure(step, R"({"_mustLoadRemoteConfig": true})");
    ASSERT_TRUE(step.ShouldRun(config));
    EXPECT_EQ(RunStep(step), 1);
    EXPECT_TRUE(RemoteConfigManager::HasSuccessfullyFetched());
    EXPECT_TRUE(RemoteConfigManager::GetBool("RatingFilterEnabled", false));
    // A key the backend does not have gives the caller's default, here 7.
    EXPECT_EQ(RemoteConfigManager::GetInt("Missing", 7), 7);
    EXPECT_TRUE(Logged("Setting Updated from remote."));
    EXPECT_TRUE(Logged("Remote config Key: RatingFilterEnabled, Value: true"));

    // The next start cannot reach the backend: the settings of this one serve, and the step still ends.
    services::GameServices::Config().Behaviour.Fail = true;
    EXPECT_EQ(RunStep(step), 1);
    // The flag speaks of the latest fetch only. It falls back to false here while the cached
    // values go on being served, so false does not mean that there are no settings.
    EXPECT_FALSE(RemoteConfigManager::HasSuccessfullyFetched());
    EXPECT_TRUE(RemoteConfigManager::GetBool("RatingFilterEnabled", false));
    EXPECT_TRUE(Logged("No settings loaded this session; using cached values from a previous session."));
}

TEST_F(ServicesStartTest, TheCloudStepWipesThePlayersKeysOnlyWhenAskedAndAlwaysCompletes) {
    auto& step = MakeStep<CloudSaveRunner>("CloudSaveRunner");
    EXPECT_FALSE(step.ShouldRun(RunnerConfig())) << "signed out";
    StartBackend();
    SignIn();
    ASSERT_TRUE(step.ShouldRun(RunnerConfig()));
    // One saved key is enough to tell later whether a wipe took place: Load returns one entry
    // before it and none after.
    Run(CloudSaveManager::SaveToCloud({{"Coins", 5}}));

    EXPECT_EQ(RunStep(step), 1);
    EXPECT_EQ(Run(CloudSaveManager::Load({"Coins"})).size(), 1u) << "not asked: untouched";

    // The request is good for one run. The step clears it even when the wipe fails, which is why
    // it is set again before the third run.
    CloudSaveManager::ShouldCleanCouldData = true;
    services::GameServices::Cloud().Behaviour.Fail = true;
    EXPECT_EQ(RunStep(step), 1);
    EXPECT_FALSE(CloudSaveManager::ShouldCleanCouldData);
    // Lifted before loading, because the switch covers the whole cloud service and the check
    // itself needs a working Load.
    services::GameServices::Cloud().Behaviour.Fail = false;
    EXPECT_EQ(Run(CloudSaveManager::Load({"Coins"})).size(), 1u) << "the failed wipe removed nothing";

    CloudSaveManager::ShouldCleanCouldData = true;
    EXPECT_EQ(RunStep(step), 1);
    EXPECT_TRUE(Run(CloudSaveManager::Load({"Coins"})).empty());
    EXPECT_TRUE(Logged("Delete all cloud player save data"));
}

TEST_F(ServicesStartTest, CloudCallsPassTheBackendsRefusalOnAfterLoggingIt) {
    StartBackend();
    EXPECT_THROW(Run(CloudSaveManager::SaveToCloud({{"Coins", 1}})), services::ServiceError) << "signed out";
    EXPECT_FALSE(errors.empty());
    SignIn();
    CloudSaveManager::CloudData data{{"Coins", 12}, {"Name", "Ann"}};
    engine::Task<void> push = CloudSaveManager::SaveToCloud(data);
    data["Coins"] = 99; // the push took its values at the call
    Run(push);
    CloudSaveManager::CloudData loaded = Run(CloudSaveManager::Load({"Coins", "Name", "Never"}));
    // Three keys were asked for and two come back: one that was never saved is left out of the
    // map, not returned as an empty value.
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.at("Coins").AsInt(), 12);
    EXPECT_EQ(loaded.at("Name").AsString(), "Ann");
}

} // namespace
} // namespace JX::Shell::ServicesTest
