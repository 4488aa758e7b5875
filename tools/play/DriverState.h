#pragma once

#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "engine/host/SteppedHost.h"
#include "engine/math/Vector.h"
#include "engine/storage/DataFolderLock.h"
#include "play/Driver.h"
#include "play/TimeService.h"

// The driver's state and the helpers its sources share: the run and the host, the commands, the checks, the monkey.

namespace play::detail {

// The longest `until` waits, in seconds of game time.
constexpr double UntilLimit = 30.0;
// The longest `to-farm` takes, in seconds of game time: the start's pages, its time race and the scene change.
constexpr double ToFarmLimit = 60.0;
// The longest the clocks stand still for the game's web requests and lookups, in wall time; after it they run on.
constexpr auto HoldLimit = std::chrono::seconds(10);
constexpr double DefaultDragSeconds = 0.5;
// The console's line, which `console` types into.
constexpr std::string_view ConsoleInput = "InGameConsoleManager/Panel/Input";

/// A command that did not do what the script said; the message names no line, the runner adds it.
struct StepFailure {
    std::string message;
};

[[noreturn]] inline void Fail(std::string message) {
    throw StepFailure{std::move(message)};
}

// "10m", "30s", "2h", "1d" or plain seconds.
double ParseDuration(const std::string& text);
int ParseCount(const std::string& text, const char* what);

/// A small splitmix generator of our own, so that the monkey's choices repeat across standard libraries.
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : _state(seed) {}
    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
    float Between(float min, float max) {
        return min + (max - min) * static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    }

private:
    uint64_t _state;
};

} // namespace play::detail

namespace play {

struct Driver::State {
    DriverOptions options;
    std::unique_ptr<engine::SteppedHost> host;
    std::string dataFolder;
    bool temporary = false;
    std::optional<engine::DataFolderLock> lock;
    bool started = false;
    std::string failure;
    std::vector<std::string> allowed;
    int logListener = -1;
    // The first error the script did not announce, since the current line began.
    std::optional<std::string> loggedError;
    std::map<int, engine::Vector2> fingers;
    detail::MonkeyRandom monkey{1};
    std::vector<std::string> monkeyLog;
    TimeService time;
    // `qa page`: every start opens the QA page, as --qa does.
    bool qaPage = false;
    // The hold ran out: the clocks run until the requests under way have ended.
    bool holdSpent = false;

    std::ostream& Out() { return options.Out ? *options.Out : std::cout; }
    void MakeHost(std::optional<engine::DateTime> startUtc);
    void EndHost();
    void Key(const std::string& name);
    void RunLine(const ScriptLine& line);
    void CheckLog();
    void StartGame();
    void Restart(double seconds);
    void BeforeFrame();

    engine::Vector2 Aim(const Word& word, bool mustLand);
    void Tap(engine::Vector2 point);
    bool TapIfTouchable(const std::string& path);
    bool TapButtonIfTouchable(const std::string& name);
    void ToFarm();
    std::string RecordJson(bool pretty) const;
    void ExpectRecord(const std::vector<Word>& words);
    void Tree();
    void Monkey(int steps);
    void BackToFarm();
    std::map<std::string, int> Holdings() const;
    std::optional<std::string> ListDisagrees() const;

    // What `count` found, for `expect count` to compare with.
    std::optional<std::map<std::string, int>> counted;
};

} // namespace play
