#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/ChildProcess.h"

#ifndef GORB_PLAY_PROGRAM
#define GORB_PLAY_PROGRAM "gorb-play"
#endif

namespace {

using namespace std::chrono_literals;

// A whole number from the environment, for the longer runs by hand.
unsigned EnvironmentNumber(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The play driver as a process of its own on a data folder, its output and errors kept in files.
class PlayProcess : public test::ChildProcess {
public:
    // `prepare` runs in the child before the program starts: limits and a plainer user.
    PlayProcess(const std::string& dataFolder, const std::string& script, const std::string& outFile,
                const std::string& errorFile, const std::function<void()>& prepare = {})
        : ChildProcess({.Program = Program(),
                        .Arguments = {"--data-dir", dataFolder, "--seed", "5", script},
                        .Environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2",
                                        "HOME=" + dataFolder + "-home"},
                        .OutFile = outFile,
                        .ErrorFile = errorFile,
                        .Prepare = prepare}) {}

    // The coins of every record the script printed, each printed after a save had finished.
    std::vector<int> SavedCoins() const {
        std::vector<int> coins;
        std::istringstream lines(Out());
        std::string line;
        const std::string key = "  \"Coins\": ";
        while (std::getline(lines, line))
            if (line.rfind(key, 0) == 0 && line.back() == ',') coins.push_back(std::stoi(line.substr(key.size())));
        return coins;
    }

private:
    // GORB_PLAY_PROGRAM names another driver, such as a copy kept for a long run while the build goes on.
    static std::string Program() {
        const char* program = std::getenv("GORB_PLAY_PROGRAM");
        return program && *program ? program : GORB_PLAY_PROGRAM;
    }
};

// A tester's start through the QA page with the console open, then `saves` times one coin more and a save (the pause
// of going away, three times), each save's record printed once it is written.
std::string SavingScript(int saves) {
    std::string script = "qa page\nqa ignore-guide\nto-farm\nwait 3\nkey Backquote\nwait 0.2\n";
    for (int n = 0; n < saves; ++n)
        // Three pauses a coin, so that most of the time goes on saving.
        script += "console AddCoin 1\naway 1m\naway 1m\naway 1m\nrecord\n";
    return script;
}

class SaveSurvivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Data() + "-home");
        std::ofstream(folder / "saving.play") << SavingScript(60);
        std::ofstream(folder / "check.play") << SavingScript(2);
    }
    std::string Data() const { return folder / "data"; }
    std::string UserFile() const { return Data() + "/Gorb/GorbUserDB.db"; }
    // Patient under the sanitizers, which run the game several times slower.
    static std::chrono::seconds Patience() {
        return std::chrono::seconds(EnvironmentNumber("GORB_PLAY_PATIENCE", 300));
    }

    test::TemporaryFolder folder;
};

// Lines of the game's own log file that tell of a save it could not trust or write.
std::vector<std::string> DistrustLines(const std::string& logFile) {
    std::vector<std::string> found;
    std::istringstream lines(ReadFile(logFile));
    std::string line;
    for (std::string word : {"moved to", "damaged", "malformed", "Exception", "cannot", "failed"}) {
        lines.clear();
        lines.seekg(0);
        while (std::getline(lines, line))
            if (line.find(word) != std::string::npos) found.push_back(line);
    }
    return found;
}

// The game killed at random moments of its first start, of bringing a save up to date with the shipped database and
// of saving: every next start works and holds the last save that finished, or the one under way when it died.
// GORB_SAVE_KILLS and GORB_SAVE_KILL_SEED set the number of kills and the seed.
TEST_F(SaveSurvivalTest, AKilledGameStartsAgainWithItsLastFinishedSaveOrTheOneUnderWay) {
    const unsigned kills = EnvironmentNumber("GORB_SAVE_KILLS", 24);
    std::mt19937 random(EnvironmentNumber("GORB_SAVE_KILL_SEED", 1));
    // The coins of the saves that may be in the file: from the last one seen finished to the last one begun.
    int lowest = 1000, highest = 1000;
    // Kills that left a transaction half written, to see that they land where it matters.
    unsigned halfWritten = 0;
    for (unsigned n = 0; n < kills; ++n) {
        const int phase = static_cast<int>(n % 4);
        SCOPED_TRACE(testing::Message() << "kill " << n << " in phase " << phase);
        if (phase == 0) {
            // A first start: no save at all.
            std::filesystem::remove_all(Data());
            lowest = highest = 1000;
        } else if (phase == 1 && std::filesystem::exists(UserFile())) {
            // As after an update of the game: another stamp, and shipped rows the save has lost.
            engine::Database user(UserFile(), engine::DatabaseMode::ReadWrite);
            user.Execute("update DataVersion set ExportDataVersion = ExportDataVersion + 1");
            user.Execute("delete from ObjectSaveData where ObjectID in (select ObjectID from ObjectSaveData where "
                         "ObjectID not in (select ParentObjectID from ObjectSaveData) limit 3)");
        }
        PlayProcess game(Data(), folder / "saving.play", folder / "out.txt", folder / "errors.txt");
        if (phase >= 2) {
            // Once the start is over and saving goes on.
            const auto deadline = std::chrono::steady_clock::now() + Patience();
            while (game.SavedCoins().empty() && !game.Poll() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(20ms);
            ASSERT_FALSE(game.SavedCoins().empty()) << "status " << game.Poll().value_or(999) << ": " << game.Errors();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ASSERT_FALSE(game.Poll()) << "the play ended before its kill: " << game.Errors();
        game.Kill();
        std::error_code none;
        if (std::filesystem::exists(UserFile() + "-journal", none)) ++halfWritten;

        // The start of this run: its first save holds the coins it loaded, and one more.
        const std::vector<int> saved = game.SavedCoins();
        if (!saved.empty()) {
            EXPECT_GE(saved.front() - 1, lowest);
            EXPECT_LE(saved.front() - 1, highest);
            lowest = saved.back();
            highest = saved.back() + 1;
        } else {
            // Its start may have saved what it loaded and one coin more, unseen.
            highest += 1;
        }
        for (const std::string& line : DistrustLines(Data() + "/GameLogs.txt"))
            ADD_FAILURE() << "the game's log: " << line;
    }

    std::cout << halfWritten << " of " << kills << " kills left a transaction half written\n";

    // A last start plays through and finds the last save.
    PlayProcess check(Data(), folder / "check.play", folder / "out.txt", folder / "errors.txt");
    ASSERT_EQ(check.WaitOrKill(Patience()), 0) << check.Errors();
    const std::vector<int> saved = check.SavedCoins();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_GE(saved.front() - 1, lowest);
    EXPECT_LE(saved.front() - 1, highest);
}

// Runs the child as a plain user when this process is the administrator, whom no file mode stops.
void AsPlainUser() {
    if (geteuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
}

// Hands the folder and everything in it to the plain user.
void GiveToPlainUser(const std::string& folder) {
    if (geteuid() != 0) return;
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
}

// A disk that takes no more bytes, and a save folder that became read-only: every save is refused, the log says so
// and the play goes on; the old save stays whole and the next start finds it.
TEST_F(SaveSurvivalTest, AFullDiskOrAReadOnlySaveFolderGivesALoggedErrorAndLeavesTheOldSaveWhole) {
    {
        PlayProcess first(Data(), folder / "check.play", folder / "out.txt", folder / "errors.txt");
        ASSERT_EQ(first.WaitOrKill(Patience()), 0) << first.Errors();
    }
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    GiveToPlainUser(folder.Path());
    const std::string whole = ReadFile(UserFile());
    const std::string start = "qa page\nqa ignore-guide\n";
    const std::string play = "to-farm\nwait 3\nkey Backquote\nwait 0.2\nconsole AddCoin 1\naway 1m\nrestart 1m\n";

    struct Case {
        const char* name;
        // What the game may log besides the refused save.
        std::vector<std::string> alsoRefused;
        std::function<void()> before, after;
        std::function<void()> prepare;
    };
    const std::string data = Data();
    const std::vector<Case> cases{
        {"a full disk",
         {"preferences not saved", "Exception caught when save local data", "Exception caught while SaveLocalObject",
          "GorbUserDB.db: update ", "GorbUserDB.db: insert into ", "the transaction was rolled back by a failure",
          "File too large", "GorbServices.db"},
         {},
         {},
         [] {
             // Not one byte more fits in any file.
             signal(SIGXFSZ, SIG_IGN);
             const rlimit none{0, 0};
             setrlimit(RLIMIT_FSIZE, &none);
             AsPlainUser();
         }},
        {"a read-only save folder",
         {"preferences not saved", "Exception caught when save local data", "Exception caught while SaveLocalObject",
          "GorbUserDB.db: update ", "GorbUserDB.db: insert into ", "cannot create a temporary file"},
         [data] {
             for (const std::string& path : {data + "/Gorb/GorbUserDB.db", data + "/Gorb/GorbRecoverableDB.db"})
                 std::filesystem::permissions(path, std::filesystem::perms(0444));
             std::filesystem::permissions(data + "/Gorb", std::filesystem::perms(0555));
             std::filesystem::permissions(data, std::filesystem::perms(0555));
         },
         [data] {
             std::filesystem::permissions(data, std::filesystem::perms(0700));
             std::filesystem::permissions(data + "/Gorb", std::filesystem::perms(0700));
             for (const std::string& path : {data + "/Gorb/GorbUserDB.db", data + "/Gorb/GorbRecoverableDB.db"})
                 std::filesystem::permissions(path, std::filesystem::perms(0644));
         },
         AsPlainUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        std::string allowed;
        for (const std::string& text : c.alsoRefused)
            allowed += "allow-error " + text + "\n";
        // First the refusal itself is what fails the play, so it is logged; then, allowed, the play goes on through
        // pauses and a quit with every save refused.
        std::ofstream(folder / "refused.play") << start << allowed << play;
        std::ofstream(folder / "goes-on.play") << start << allowed << "allow-error Saving data failed\n" << play;
        {
            PlayProcess game(Data(), folder / "refused.play", folder / "out.txt", folder / "errors.txt", c.prepare);
            EXPECT_EQ(game.WaitOrKill(Patience()), 1);
            EXPECT_NE(game.Errors().find("the game logged an error: Saving data failed, the last save is kept: " +
                                         UserFile()),
                      std::string::npos)
                << game.Errors();
        }
        {
            PlayProcess game(Data(), folder / "goes-on.play", folder / "out.txt", folder / "errors.txt", c.prepare);
            EXPECT_EQ(game.WaitOrKill(Patience()), 0) << game.Errors();
        }
        if (c.after) c.after();
        EXPECT_TRUE(ReadFile(UserFile()) == whole) << "the save was written";

        PlayProcess next(Data(), folder / "check.play", folder / "out.txt", folder / "errors.txt", AsPlainUser);
        ASSERT_EQ(next.WaitOrKill(Patience()), 0) << next.Errors();
        const std::vector<int> saved = next.SavedCoins();
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved.front(), 1003) << "the old save had 1002 coins";
        // Back to the old save for the next case.
        std::filesystem::remove(UserFile() + "-journal");
        std::ofstream(UserFile(), std::ios::binary | std::ios::trunc) << whole;
    }
}

} // namespace
