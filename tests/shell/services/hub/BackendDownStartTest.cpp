/*
 * Plays a scripted start of the whole game with service initialisation set to fail, and checks
 * that the start still ends in the farm scene while the hub services stay uninitialised.
 */
#include <gtest/gtest.h>

#include "../../../engine/storage/TemporaryFolder.h"
#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/GameServices.h"
#include "play/Driver.h"
#include "shell/services/hub/HubServiceManager.h"
#include "shell/startup/CoreStarter.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell::ServicesTest {
namespace {

namespace services = engine::services;

// The whole game on a machine whose services backend cannot be reached.
TEST(BackendDownStartTest, TheStarterGoesThroughItsPagesToItsLastStep) {
    engine::Log::SetEcho(false, false);
    StarterRunnerAnalytics::Reset();
    ::test::TemporaryFolder folder;
    play::DriverOptions options;
    options.DataFolder = folder / "data";
    options.Start = [](const std::string& dataFolder) {
        gorb::StartGame(gorb::GameOptions{}, dataFolder);
        services::GameServices::InitializationBehaviour().Fail = true;
    };
    play::Driver driver(options);
    // The allow-error lines name the two errors expected from the failed initialisation. The taps
    // then pass the agreement and the age page, with waits between them for the pages to change. A
    // script that fails stops the test here and prints the driver's reason.
    ASSERT_TRUE(driver.RunText(R"(allow-error Initialize: the service cannot be reached
allow-error the game services are not initialised
wait 1
tap "Agree"
wait 0.5
tap AgePage/Panel/Agreement/Checkbox
tap "OK"
wait 3
)",
                               "backend-down.play", folder.Path()))
        << driver.Failure();
    EXPECT_FALSE(HubServiceManager::IsInitialized());
    // Every step ran and completed, and the last one left for the farm.
    EXPECT_EQ(engine::SceneManager::Active().Name(), "Farm");
    // The failure switch and the log echo are process-wide, so both are set again for the tests
    // that follow.
    services::GameServices::Reset();
    engine::Log::SetEcho(false, true);
}

} // namespace
} // namespace JX::Shell::ServicesTest
