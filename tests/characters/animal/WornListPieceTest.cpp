#include <gtest/gtest.h>

#include <string>

#include "app/GameOptions.h"
#include "characters/rig/Avatar.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "farm/inventory/InventoryManager.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core::Test {
namespace {

using MyGame::Inventory::InventoryManager;

constexpr const char* BowTie = "Furniture/NeckBowTie";

struct Wearer {
    const char* Name;
    const char* BodyArea;
    // After the bow tie is let go on the character: what the list offers and whether it still lies in the room.
    int Offered;
    bool InRoom;
};

// A bow tie set out from the edit list and let go on a character. Pip wears nothing at her neck: she puts it on and
// it leaves the room, so the list offers it again at once, as the next start would. Tomas wears one already: the one
// let go stays in the room, now in his hand, and the list offers none. Either wears a bow tie after a new start.
class WornListPieceTest : public ::testing::TestWithParam<Wearer> {};

int Offered() {
    const InventoryManager::Row* row = InventoryManager::GetInventoryData(BowTie);
    return row ? row->AvailableCount : -1;
}

int Owned() {
    const InventoryManager::Row* row = InventoryManager::GetInventoryData(BowTie);
    return row ? row->Cnt : -1;
}

// What the character of that name wears at the neck; "?" when no such character stands in the scenes.
std::string NeckOf(const std::string& name) {
    for (const auto& rig : engine::SceneManager::FindAll<Avatar::Avatar>(false)) {
        const engine::Entity* character = rig ? rig->GetEntity().Parent() : nullptr;
        if (!character || character->Name() != name) continue;
        Avatar::AvatarCharacterData look;
        rig->SyncDataTo(look);
        return look.NeckAccessory;
    }
    return "?";
}

TEST_P(WornListPieceTest, TheListAndTheRoomTogetherHoldTheBowTieOnce) {
    const Wearer& wearer = GetParam();
    play::DriverOptions options;
    options.Seed = 1;
    options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
    play::Driver driver(options);
    const std::string plays = ::test::SourceFolder() + "/tests/plays";
    const std::string toHome = "until ToHomeButton\nwait 0.5\ntap ToHomeButton\nwait 3\n";
    ASSERT_TRUE(driver.RunText("include common/daily-pack-claimed.play\n" + toHome +
                                   "tap EditButton\nwait 1\n"
                                   "seek NeckBowTieCard 1000,70 400,70\ntap NeckBowTieCard\nwait 1\n",
                               "home.play", plays))
        << driver.Failure();
    ASSERT_EQ(Owned(), 1);
    ASSERT_EQ(Offered(), 0) << "set out in the room";

    ASSERT_TRUE(driver.RunText(std::string("drag NeckBowTie ") + wearer.BodyArea + " 1\nwait 2\n", "home.play", plays))
        << driver.Failure();
    EXPECT_EQ(Offered(), wearer.Offered);
    EXPECT_EQ(Owned(), 1);
    EXPECT_EQ(driver.RunText("expect visible NeckBowTie", "home.play", plays), wearer.InRoom);
    EXPECT_EQ(NeckOf(wearer.Name), "NeckBowTie");

    // The next start finds the same.
    ASSERT_TRUE(
        driver.RunText("tap EditButton\nwait 1\nrestart\nqa ignore-guide\nto-farm\n" + toHome, "home.play", plays))
        << driver.Failure();
    EXPECT_EQ(Offered(), wearer.Offered);
    EXPECT_EQ(Owned(), 1);
    EXPECT_EQ(NeckOf(wearer.Name), "NeckBowTie");
}

INSTANTIATE_TEST_SUITE_P(
    Wearers, WornListPieceTest,
    ::testing::Values(Wearer{"Pip", "Home/Boards/Pip/Avatar_ThinKid/Rig/Hips/Torso/BodyArea", 1, false},
                      Wearer{"Tomas", "Home/Boards/Tomas/Avatar_Big/Rig/Hips/Torso/BodyArea", 0, true}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace QV::Brel::Core::Test
