#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "app/PlayerRecordWiring.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/root/SceneRootServices.h"
#include "shell/data/GeneralSaveDataRow.h"
#include "shell/data/PlayerRecordFixture.h"

namespace JX::Data::test {
namespace {

using QV::Brel::Core::ApplicationTracker;
using QV::Brel::Core::SavePoint;

class PlayerRecordWiringTest : public PlayerRecordTest {
protected:
    void TearDown() override {
        QV::Brel::Core::AppShellLinks::Current() = {};
        QV::Brel::Core::SceneRootServices::Current() = {};
        GeneralSaveDataRow::SetPassword(std::string(GeneralSaveDataRow::DefaultPassword));
        PlayerRecordTest::TearDown();
    }
};

TEST_F(PlayerRecordWiringTest, AQuitBeforeTheRecordIsReadSavesNothingAndAQuitAfterKeepsIt) {
    gorb::WirePlayerRecord();
    ApplicationTracker::TrySaveGameState(true, SavePoint::QuitApp);
    EXPECT_THAT(Errors, testing::Contains(std::string(ApplicationTracker::SaveRefusedMessage)));
    EXPECT_FALSE(Row());

    QV::Brel::Core::SceneRootServices::Current().LoadPlayerRecord();
    GeneralDataManager::Data->Coins = 990;
    ApplicationTracker::TrySaveGameState(true, SavePoint::QuitApp);

    const GeneralSaveData saved = GeneralSaveDataRow::Read(*Row(), "GorbUserDB.db");
    EXPECT_EQ(saved.Coins, 990);
    EXPECT_EQ(saved.SavePoint, "QuitApp");
}

TEST_F(PlayerRecordWiringTest, ASettingsFilesPasswordSealsTheRowAndNoneKeepsTheDefault) {
    const auto sealedByDefault = GeneralSaveDataRow::Make(GeneralSaveData{});
    gorb::UseSavePassword(gorb::GameConfig{});
    EXPECT_NO_THROW(GeneralSaveDataRow::Read(sealedByDefault, "GorbUserDB.db"));

    gorb::GameConfig config;
    config.SavePassword = "from the settings file";
    gorb::UseSavePassword(config);
    EXPECT_THROW(GeneralSaveDataRow::Read(sealedByDefault, "GorbUserDB.db"), GeneralSaveDataError);
}

} // namespace
} // namespace JX::Data::test
