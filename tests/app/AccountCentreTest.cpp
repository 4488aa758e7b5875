#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalBackend.h"
#include "engine/storage/TemporaryFolder.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace {

using engine::services::GameServices;

/// The account centre of the whole game on devices that share one backend: each device is a data folder of its own
/// beside the others, as the services keep their database next to the data folders.
class AccountCentreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false, false); }
    void TearDown() override {
        driver.reset();
        engine::Log::SetEcho(false, true);
    }

    void Device(const std::string& name, const std::string& platform = "google") {
        driver.reset();
        play::DriverOptions options;
        options.Seed = 1;
        options.DataFolder = devices / name;
        options.Start = [platform](const std::string& folder) {
            gorb::GameOptions game;
            game.platform = platform;
            gorb::StartGame(game, folder);
        };
        driver = std::make_unique<play::Driver>(options);
    }
    bool Play(const std::string& script) { return driver->RunText(script, "account.play", ::test::SourceFolder()); }
    static std::map<std::string, std::string> Cloud(const std::string& player) {
        return GameServices::Backend().LoadAllKeys(player);
    }

    // Past the welcome, with 100 coins and 2 ad coupons more than a new player has.
    static constexpr const char* ToFarmWithAGift = R"(
to-farm
until "Hello, I'm Hazel! Welcome to your very own farm."
tap 640,360
wait 1
tap 640,360
wait 1
open new-item
wait 0.5
tap "OK"
wait 0.5
tap "OK"
wait 0.5
expect record /Coins 1100
)";
    // The account centre, signed in with the local provider's card as the player "alice".
    static std::string SignIn(const std::string& button) {
        // The silent sign-in of a first visit finds no account and says so; the card then asks for one.
        return "allow-error SignInWithGooglePlayGamesAsync failed.\nopen account\nwait 1\ntap "
               "MainUI/UIAccountCenter/Panel/" +
               button + "\nwait 0.5\ntap LocalServiceCard/Card/Face/Input\ntype alice\ntap 858,216\nwait 2\n";
    }

    ::test::TemporaryFolder devices;
    std::unique_ptr<play::Driver> driver;
};

TEST_F(AccountCentreTest, ASecondDeviceSeesTheCloudCopyAndLoadsOrOverridesItOnlyWhenAsked) {
    Device("first");
    ASSERT_TRUE(Play(std::string(ToFarmWithAGift) + SignIn("GoogleLogin") + R"(
expect visible "Signed in"
expect visible MainUI/UIAccountCenter/Panel/DataCard
)")) << driver->Failure();
    std::string player = GameServices::Auth().PlayerId();
    ASSERT_EQ(Cloud(player).at("Coins"), "1100");

    Device("second");
    ASSERT_TRUE(Play("include tests/plays/common/daily-pack-claimed.play\nwait 1\nexpect record /Coins 1200\n" +
                     SignIn("GoogleLogin") + R"(
expect visible MainUI/UICloudDataPanel
expect visible "1100"
away 10m
)")) << driver->Failure();
    EXPECT_EQ(GameServices::Auth().PlayerId(), player) << "the same account";
    EXPECT_EQ(Cloud(player).at("Coins"), "1100") << "a pause before choosing leaves the copy alone";
    ASSERT_TRUE(Play(R"(
tap "Load the copy"
wait 0.6
tap "Load"
wait 1
to-farm
expect record /Coins 1100
restart
to-farm
expect record /Coins 1100
)")) << driver->Failure();

    Device("third");
    ASSERT_TRUE(Play("include tests/plays/common/daily-pack-claimed.play\nwait 1\n" + SignIn("GoogleLogin") + R"(
expect visible "1100"
tap "Keep this farm"
wait 0.6
tap "Save over it"
wait 2
expect visible "Signed in"
)")) << driver->Failure();
    EXPECT_EQ(Cloud(player).at("Coins"), "1200") << "overridden by a new player's farm";
}

TEST_F(AccountCentreTest, OnIosADeletedAccountQuitAtTheAgePageStartsOverWithAnEmptyCloud) {
    Device("phone", "ios");
    ASSERT_TRUE(Play(std::string(ToFarmWithAGift) + SignIn("AppleLogin"))) << driver->Failure();
    std::string player = GameServices::Auth().PlayerId();
    ASSERT_EQ(Cloud(player).at("Coins"), "1100");
    ASSERT_TRUE(Play(R"(
tap MainUI/UIAccountCenter/Panel/DeleteAccount
wait 0.6
tap MainUI/UIDeleteAccount/Panel/Input
type delete
tap "Delete"
wait 3
expect visible "How old are you?"
allow-error Saving data but failed, because is loading
restart
to-farm
expect record /Coins 1000
expect record /AdCoupons 0
)")) << driver->Failure();
    EXPECT_TRUE(Cloud(player).empty());
    EXPECT_FALSE(GameServices::Auth().IsSignedIn());
}

} // namespace
