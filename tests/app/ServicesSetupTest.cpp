/*
 * Checks how the game sets up its online services: which files a configuration leads to, what
 * state a start begins in, and which links join the player record to login and analytics. The
 * services, the scheduler and the player record are process-wide, so the tests that touch them
 * reset what they changed.
 */
#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "app/GameOptions.h"
#include "app/ServicesSetup.h"
#include "engine/async/TaskCore.h"
#include "engine/core/Runtime.h"
#include "engine/services/GameServices.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "shell/base/StoredPrefs.h"
#include "shell/data/GeneralDataLinks.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/services/login/HubLogin.h"

namespace {

namespace services = engine::services;

TEST(ServicesSetupTest, TheBackendLivesBesideTheDataFolderUnlessTheSettingsNameAFolder) {
    struct Case {
        const char* servicesFolder;
        const char* dataFolder;
        const char* backendFile;
    };
    // Without a services folder the backend goes into gorb-services next to the data folder, and a
    // trailing slash must not move it inside. A named folder is used as it is, with only the file
    // name added.
    const Case cases[] = {
        {"", "/home/ann/.local/share/gorb", "/home/ann/.local/share/gorb-services/GorbServices.db"},
        {"", "/home/ann/.local/share/gorb/", "/home/ann/.local/share/gorb-services/GorbServices.db"},
        {"/srv/shared", "/home/ann/gorb", "/srv/shared/GorbServices.db"},
    };
    for (const Case& c : cases) {
        gorb::GameConfig config;
        config.ServicesFolder = c.servicesFolder;
        services::ServicesSetup setup = gorb::ServicesSetupFor(config, c.dataFolder);
        EXPECT_EQ(setup.BackendFile, c.backendFile) << c.dataFolder;
        EXPECT_EQ(setup.DeviceFolder, c.dataFolder) << "the device keeps its session in the data folder";
    }
}

TEST(ServicesSetupTest, EachStartOfTheProcessBeginsSignedOutOnTheNamedFiles) {
    test::TemporaryFolder folder;
    engine::Runtime::Reset();
    engine::TaskScheduler::Reset();
    gorb::GameOptions options;
    std::string data = folder / "data";
    // The second round configures again while the services are still initialized from the first,
    // which shows that ConfigureServices itself brings them back to Uninitialized.
    for (int start = 0; start < 2; ++start) {
        gorb::ConfigureServices(options, data);
        EXPECT_EQ(services::GameServices::State(), services::ServicesState::Uninitialized);
        // The sibling's name is fixed and not built from the data folder's: a folder called data
        // still gives gorb-services.
        EXPECT_EQ(services::GameServices::Setup().BackendFile, folder / "gorb-services/GorbServices.db");
        engine::Task<void> init = services::GameServices::Initialize();
        // Initialization advances with the frames. Ten of them bound the wait, so a task that
        // never finishes fails the state check below instead of hanging the test.
        for (int i = 0; i < 10 && !init.IsDone(); ++i)
            engine::Runtime::Frame(0.1);
        ASSERT_EQ(services::GameServices::State(), services::ServicesState::Initialized);
    }
    services::GameServices::Reset();
    engine::TaskScheduler::Reset();
    engine::Runtime::Reset();
}

TEST(ServicesSetupTest, ThePlayerRecordReachesTheSyncFlagAndAnalyticsTheWallet) {
    test::TemporaryFolder folder;
    JX::FromBrel::Utils::PersistentData::SetFolder(folder.Path());
    JX::Shell::StoredPrefs::Reopen();
    gorb::ConfigureServices(gorb::GameOptions{}, folder / "data");
    JX::Data::GeneralDataLinks& links = JX::Data::GeneralDataLinks::Current();
    // The flag is written through the link and read from HubLogin, then the other way round, so
    // both sides must share one stored value.
    links.SetHasSyncedCloudData(true);
    EXPECT_TRUE(JX::Shell::HubLogin::HasSyncedCloudData());
    JX::Shell::HubLogin::SetHasSyncedCloudData(false);
    EXPECT_FALSE(links.HasSyncedCloudData());

    // The record is optional; while it is empty the wallet reads as zero, and after emplace it
    // follows the record's fields.
    EXPECT_EQ(JX::Shell::MyAnalyticsManager::ReadWallet().Coins, 0) << "no record yet";
    JX::Data::GeneralDataManager::Data.emplace();
    JX::Data::GeneralDataManager::Data->Coins = 1000;
    JX::Data::GeneralDataManager::Data->AdCoupons = 4;
    EXPECT_EQ(JX::Shell::MyAnalyticsManager::ReadWallet().Coins, 1000);
    EXPECT_EQ(JX::Shell::MyAnalyticsManager::ReadWallet().AdCoupons, 4);
    JX::Data::GeneralDataManager::Data.reset();
    JX::Shell::StoredPrefs::Reopen();
    services::GameServices::Reset();
}

} // namespace
