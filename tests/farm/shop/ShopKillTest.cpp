#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/storage/TemporaryFolder.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace {

// Three bags and a piece, each purchase returning before the next tap.
constexpr const char* Purchases = R"(
include tests/plays/common/daily-pack-claimed.play
until ShopButton
tap ShopButton
wait 1
tap Seed
wait 1
tap Seed1
wait 0.5
tap MainUI/ShopPopOut/UISeedShopConfirmPopOutView/Panel/Buy
wait 0.5
tap MainUI/ShopPopOut/UISeedShopConfirmPopOutView/Panel/Buy
wait 0.5
key Escape
wait 0.5
tap Seed2
wait 0.5
tap MainUI/ShopPopOut/UISeedShopConfirmPopOutView/Panel/Buy
wait 0.5
key Escape
wait 0.5
tap Furniture
wait 1
tap Offer1
wait 0.5
tap MainUI/ShopPopOut/UIFurnitureShopConfirmPopOutView_Paid/Panel/Buy
record
)";

play::DriverOptions Options(const std::string& folder, std::ostream* out) {
    play::DriverOptions options;
    options.Seed = 1;
    options.DataFolder = folder;
    options.Out = out;
    options.Start = [](const std::string& data) { gorb::StartGame({}, data); };
    return options;
}

nlohmann::json ReadRecord(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// What a purchase changes: the coins, the shop's stock and the bag; whether a sold piece's sparkle is still to play
// is the page's, not the purchase's.
nlohmann::json Purchased(nlohmann::json record) {
    nlohmann::json furniture = record["UserShopData"]["SellingFurnitureList"];
    for (nlohmann::json& piece : furniture)
        piece.erase("ShouldPlayGetItemFx");
    return {{"Coins", record["Coins"]},
            {"Seeds", record["UserShopData"]["SellingSeedList"]},
            {"Furniture", furniture},
            {"Inventory", record["UserInventoryPackData"]}};
}

// A game killed the moment its last purchase returns, with no pause, quit or save on the way out, starts again
// with the coins, the stock and the bag as they were in memory.
TEST(ShopKillTest, PurchasesSurviveAKillRightAfterTheLastReturns) {
    engine::Log::SetEcho(false, false);
    test::TemporaryFolder folder;
    const std::string data = folder / "data";
    const std::string inMemory = folder / "in-memory.json";
    const std::string failure = folder / "failure.txt";

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::ofstream out(inMemory);
        play::Driver driver(Options(data, &out));
        const bool passed = driver.RunText(Purchases, "purchases.play", ::test::SourceFolder());
        out.flush();
        if (!passed) {
            std::ofstream(failure) << driver.Failure();
            _exit(3);
        }
        kill(getpid(), SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the purchases did not play through: " << std::ifstream(failure).rdbuf();

    const nlohmann::json before = ReadRecord(inMemory);
    ASSERT_FALSE(before.is_discarded());
    // The pack's 200 on top of the first 1000, less two bags of the first seed, one of the second and the piece.
    const auto& seeds = before["UserShopData"]["SellingSeedList"];
    EXPECT_EQ(seeds[0]["AvailableCount"], 1);
    EXPECT_EQ(seeds[1]["AvailableCount"], 2);
    EXPECT_EQ(before["UserShopData"]["SellingFurnitureList"][0]["HasBeenSoldOut"], true);
    EXPECT_LT(before["Coins"].get<int>(), 1200);

    std::stringstream out;
    play::Driver driver(Options(data, &out));
    ASSERT_TRUE(driver.RunText("qa ignore-guide\nto-farm\nrecord\n", "again.play", "")) << driver.Failure();
    const nlohmann::json after = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(after.is_discarded()) << out.str();
    EXPECT_EQ(Purchased(after), Purchased(before));
}

} // namespace
