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

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"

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
class PlayProcess {
public:
    // `prepare` runs in the child before the program starts: limits and a plainer user.
    PlayProcess(const std::string& dataFolder, const std::string& script, const std::string& outFile,
                const std::string& errorFile, const std::function<void()>& prepare = {})
        : _outFile(outFile), _errorFile(errorFile) {
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2",
                                             "HOME=" + dataFolder + "-home"};
        // A sanitizer run's settings pass on to the game.
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
        std::vector<std::string> arguments{GORB_PLAY_PROGRAM, "--data-dir", dataFolder, "--seed", "5", script};
        // Nothing of an earlier run may be read as this one's.
        std::filesystem::remove(_outFile);
        std::filesystem::remove(_errorFile);
        _pid = fork();
        if (_pid == 0) {
            const int out = open(_outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int error = open(_errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(error, 2);
            if (prepare) prepare();
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (std::string& variable : environment)
                envp.push_back(variable.data());
            envp.push_back(nullptr);
            execve(GORB_PLAY_PROGRAM, argv.data(), envp.data());
            _exit(127);
        }
    }
    PlayProcess(const PlayProcess&) = delete;
    PlayProcess& operator=(const PlayProcess&) = delete;
    ~PlayProcess() {
        if (!_status) Kill();
    }

    // The exit status, or -signal; none while it runs.
    std::optional<int> Poll() {
        if (_status) return _status;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid)
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return _status;
    }
    int Wait(std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!Poll()) {
            if (std::chrono::steady_clock::now() > deadline) return Kill();
            std::this_thread::sleep_for(10ms);
        }
        return *_status;
    }
    int Kill() {
        if (_status) return *_status;
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return *_status;
    }
    std::string Out() const { return ReadFile(_outFile); }
    std::string Errors() const { return ReadFile(_errorFile); }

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
    pid_t _pid = -1;
    std::optional<int> _status;
    std::string _outFile;
    std::string _errorFile;
};

// A tester's start through the QA page with the console open, then `saves` times one coin more and a save (the pause
// of going away), each save's record printed once it is written.
std::string SavingScript(int saves) {
    std::string script = "qa page\nqa ignore-guide\nto-farm\nwait 3\nkey Backquote\nwait 0.2\n";
    for (int n = 0; n < saves; ++n)
        script += "console AddCoin 1\naway 1m\nrecord\n";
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
    ASSERT_EQ(check.Wait(Patience()), 0) << check.Errors();
    const std::vector<int> saved = check.SavedCoins();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_GE(saved.front() - 1, lowest);
    EXPECT_LE(saved.front() - 1, highest);
}

} // namespace
