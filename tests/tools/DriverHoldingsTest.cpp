#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameOptions.h"
#include "engine/core/Scene.h"
#include "farm/inventory/InventoryManager.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace play::test {
namespace {

// In the real home: a chair set out from the list stands in the room while the inventory still counts it, which
// `expect count` names; a list that offers it again is caught by the monkey; the way back to the farm is found from
// edit mode.
TEST(DriverHoldingsTest, CountSeesAPieceSetOutAndBackToFarmLeavesEditMode) {
    DriverOptions options;
    options.Seed = 1;
    options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
    Driver driver(options);
    const std::string plays = ::test::SourceFolder() + "/tests/plays";
    ASSERT_TRUE(driver.RunText("include common/daily-pack-claimed.play\n"
                               "until ToHomeButton\nwait 0.5\ntap ToHomeButton\nwait 3\n"
                               "count\nexpect count\n"
                               "tap EditButton\nwait 1\ntap WoodenChairCard\nwait 1\n",
                               "home.play", plays))
        << driver.Failure();

    EXPECT_FALSE(driver.RunText("expect count", "home.play", plays));
    EXPECT_THAT(driver.Failure(),
                testing::EndsWith("the player's things changed: placed Furniture/WoodenChair 0 -> 1"));

    // A piece the list offers again while it still stands in the room is one too many, which the monkey notices.
    ASSERT_TRUE(driver.RunText("monkey 1", "home.play", plays)) << driver.Failure();
    MyGame::Inventory::InventoryManager::GetInventoryData("Furniture/WoodenChair")->AvailableCount += 1;
    EXPECT_FALSE(driver.RunText("monkey 1", "home.play", plays));
    EXPECT_THAT(driver.Failure(), testing::HasSubstr("list offers 2 more, but the player owns 2"));
    MyGame::Inventory::InventoryManager::GetInventoryData("Furniture/WoodenChair")->AvailableCount -= 1;

    EXPECT_TRUE(driver.RunText("back-to-farm\nexpect scene Farm\nexpect visible ToHomeButton", "home.play", plays))
        << driver.Failure();
}

// The way back taps buttons, not whatever shares a button's name: a character's hair has a part called Back. With an
// offer open over the shop, over the Farm button, and Tomas's hair in view, a way back that tapped the hair would
// spend its tries on it, and a tap of Edit would take the home into edit mode, where the Farm button hides.
TEST(DriverHoldingsTest, BackToFarmTapsButtonsNotPiecesThatShareTheirNames) {
    DriverOptions options;
    options.Seed = 1;
    options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
    Driver driver(options);
    const std::string plays = ::test::SourceFolder() + "/tests/plays";
    ASSERT_TRUE(driver.RunText(
        "include common/daily-pack-claimed.play\n"
        "until ToHomeButton\nwait 0.5\ntap ToHomeButton\nwait 3\n"
        "drag Mara 700,300\nwait 2\n"
        "tap ShopButton\nwait 1\ntap Furniture\nwait 1\ntap Offer1\nwait 1\n"
        "expect visible Home/Boards/Tomas/Avatar_Big/Rig/Hips/Torso/Neck/Head/HairAnchor/HairSpiky/Back\n",
        "home.play", plays))
        << driver.Failure();

    EXPECT_TRUE(driver.RunText("back-to-farm\nexpect scene Farm", "home.play", plays)) << driver.Failure();
}

} // namespace
} // namespace play::test
