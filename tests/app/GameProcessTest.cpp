#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <thread>

#include "app/GameOptions.h"
#include "engine/core/time/Clock.h"
#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"
#include "play/Driver.h"
#include "play/TimeService.h"
#include "support/ChildProcess.h"

#ifndef GORB_PROGRAM
#define GORB_PROGRAM "gorb"
#endif
#ifndef GORB_PLAY_PROGRAM
#define GORB_PLAY_PROGRAM "gorb-play"
#endif
#ifndef GORB_CMAKE
#define GORB_CMAKE "cmake"
#endif
#ifndef GORB_BUILD_FOLDER
#define GORB_BUILD_FOLDER "."
#endif

namespace {

/// The game as a process of its own, with its standard error kept in a file.
class GameProcess : public test::ChildProcess {
public:
    GameProcess(std::vector<std::string> arguments, std::vector<std::string> environment, std::string errorFile,
                std::string program = GORB_PROGRAM, std::string workingFolder = {})
        : ChildProcess({.Program = std::move(program),
                        .Arguments = std::move(arguments),
                        .Environment = std::move(environment),
                        .ErrorFile = std::move(errorFile),
                        .WorkingFolder = std::move(workingFolder)}) {}

    // The exit status once it has ended, or -SIGKILL while it still runs after the limit; the game's network time is
    // served meanwhile, from this machine's clock.
    int WaitServingTime(play::TimeService& time, std::chrono::seconds limit) {
        return WaitFor(limit, [&] { time.Serve(engine::Clock::DeviceUtcNow()); }).value_or(-SIGKILL);
    }
};

class GameProcessTest : public ::testing::Test {
protected:
    // What the game needs to run offscreen here; the home folder keeps it away from the real one.
    std::vector<std::string> Offscreen() const {
        return {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "HOME=" + folder.Path()};
    }
    // Settings that keep the game's clock on this machine: it asks a closed loopback port and no web site.
    std::string Loopback(int ntpPort = 9) const {
        std::string config = folder / "loopback.json";
        std::ofstream(config) << R"({ "TimeServers": ["127.0.0.1"], "NtpPort": )" << ntpPort
                              << R"(, "TimeServices": [], "TimeWebSites": [], "TimeDiagnosticSites": [] })";
        return config;
    }
    test::TemporaryFolder folder;
};

TEST_F(GameProcessTest, SigtermAndSigintEndTheGameWithSuccessAndASecondGameOnTheFolderIsTurnedAway) {
    for (int signal : {SIGTERM, SIGINT}) {
        GameProcess game({"--data-dir", folder / "data", "--config", Loopback()}, Offscreen(), folder / "first.txt");
        ASSERT_TRUE(game.WaitUntilHandling(signal, std::chrono::seconds(30))) << game.Errors();

        GameProcess second({"--data-dir", folder / "data", "--config", Loopback()}, Offscreen(), folder / "second.txt");
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_NE(second.Errors().find("in use"), std::string::npos) << second.Errors();

        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }
}

// A scripted play has no window to close: a stop or a time-out from outside must still end it.
TEST_F(GameProcessTest, SigtermAndSigintEndAScriptedPlay) {
    std::ofstream(folder / "long.play") << "wait 3600\n";
    for (int signal : {SIGTERM, SIGINT}) {
        const std::filesystem::path data = folder / fmt::format("data-{}", signal);
        GameProcess play({"--data-dir", data, folder / "long.play"}, Offscreen(), folder / "play.txt",
                         GORB_PLAY_PROGRAM);
        // The log file is opened once the game runs on its host's window.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(data / "GameLogs.txt") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(std::filesystem::exists(data / "GameLogs.txt")) << play.Errors();
        play.Signal(signal);
        EXPECT_EQ(play.WaitFor(std::chrono::seconds(30)), -signal) << play.Errors();
    }
}

TEST_F(GameProcessTest, AStartThatCannotGoOnSaysWhyInOneLine) {
    std::string config = folder / "config.json";
    std::ofstream(config) << R"({ "NtpPort": "soon" })";
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        int status;
        std::string says;
    };
    for (const Case& c : {Case{{"--data-dir", folder / "data"}, {"HOME=" + folder.Path()}, 1, "needs a display"},
                          Case{{"--config", config}, Offscreen(), 2, config + ": /NtpPort:"},
                          Case{{"--window", "10x10"}, Offscreen(), 2, "--window"}}) {
        GameProcess game(c.arguments, c.environment, folder / "errors.txt");
        EXPECT_EQ(game.Wait(), c.status) << c.says;
        std::string errors = game.Errors();
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

TEST_F(GameProcessTest, ARecordThatDoesNotOpenEndsTheStartNamingItsFileAndLeavesItAsItIs) {
    const std::string data = folder / "data";
    {
        play::DriverOptions options;
        options.DataFolder = data;
        options.Start = [](const std::string& dataFolder) { gorb::StartGame({}, dataFolder); };
        play::Driver driver(options);
        ASSERT_TRUE(driver.RunText("to-farm\n", "reach the farm", folder.Path())) << driver.Failure();
    }
    const std::string file = data + "/Gorb/GorbUserDB.db";
    {
        engine::Database user(file, engine::DatabaseMode::ReadWrite);
        ASSERT_EQ(user.Execute("update GeneralDBSaveData set Data = zeroblob(64) where DataType = 'User'"), 1);
    }

    // With a time source up the start goes through to the record without waiting on a page.
    play::TimeService time;
    GameProcess game({"--data-dir", data, "--config", Loopback(time.Port())}, Offscreen(), folder / "errors.txt");
    EXPECT_EQ(game.WaitServingTime(time, std::chrono::seconds(60)), 1);
    std::string errors = game.Errors();
    EXPECT_NE(errors.find("gorb: " + file), std::string::npos) << errors;
    engine::Database user(file, engine::DatabaseMode::ReadOnly);
    engine::Statement row = user.Query("select Data = zeroblob(64) from GeneralDBSaveData where DataType = 'User'");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Column(0).AsInt64(), 1);
}

// The width and height a PNG's header gives, or none for a file that is not one.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(head.data()) + 1, 3) != "PNG") return std::nullopt;
    auto word = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    return std::pair{word(16), word(20)};
}

TEST_F(GameProcessTest, AnInstalledGameMovedToAnotherFolderStartsOnTheContentBesideIt) {
    GameProcess install({"--install", GORB_BUILD_FOLDER, "--prefix", folder / "staged"}, {}, folder / "install.txt",
                        GORB_CMAKE);
    ASSERT_EQ(install.Wait(), 0) << install.Errors();
    // Nothing of the build folder's is found from here on: the program looks for its content beside itself.
    std::filesystem::rename(folder / "staged", folder / "moved");
    const std::string prefix = folder / "moved";

    std::ifstream desktop(prefix + "/share/applications/gorb.desktop");
    std::stringstream entry;
    entry << desktop.rdbuf();
    EXPECT_THAT(entry.str(),
                ::testing::AllOf(::testing::HasSubstr("\nExec=gorb\n"), ::testing::HasSubstr("\nIcon=gorb\n")));
    for (uint32_t side : {48u, 128u, 256u}) {
        std::string icon = fmt::format("{}/share/icons/hicolor/{}x{}/apps/gorb.png", prefix, side, side);
        EXPECT_EQ(PngSize(icon), std::pair(side, side)) << icon;
    }

    // A player who has already started once: the next start goes on into the farm, which the content has to build.
    const std::string data = folder / "data";
    {
        play::DriverOptions options;
        options.DataFolder = data;
        options.Start = [](const std::string& dataFolder) { gorb::StartGame({}, dataFolder); };
        play::Driver driver(options);
        ASSERT_TRUE(driver.RunText("to-farm\n", "reach the farm", folder.Path())) << driver.Failure();
    }
    std::filesystem::create_directories(folder / "elsewhere");
    play::TimeService time;
    GameProcess game({"--data-dir", data, "--config", Loopback(time.Port())}, Offscreen(), folder / "errors.txt",
                     prefix + "/bin/gorb", folder / "elsewhere");
    ASSERT_TRUE(game.WaitUntilHandling(SIGTERM, std::chrono::seconds(60))) << game.Errors();
    EXPECT_EQ(game.WaitServingTime(time, std::chrono::seconds(5)), -SIGKILL) << "ended early: " << game.Errors();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(game.Errors().find("gorb:"), std::string::npos) << game.Errors();
}

} // namespace
