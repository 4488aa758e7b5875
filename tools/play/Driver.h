#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/Script.h"

namespace engine {
class SteppedHost;
} // namespace engine

namespace play {

/// How the driver runs the game.
struct DriverOptions {
    int Width = 1280;
    int Height = 720;
    // The longest side the window may be resized to; a driver that never resizes may keep it to the window's.
    int ReservedSide = 1920;
    // Empty: a fresh temporary folder, removed when the driver goes.
    std::string DataFolder;
    // Seeds the game's random numbers and the monkey; unset leaves the game's own seed, and the monkey takes 1.
    std::optional<uint64_t> Seed;
    // Replaces the step count of every `monkey` line, for a longer run of the same script by hand.
    std::optional<int> MonkeySteps;
    // The content to mount; none: this build's own.
    std::optional<std::vector<std::filesystem::path>> ContentFolders;
    // Starts the game on the data folder once the host is up: wiring, the first scene. Runs again after each restart.
    std::function<void(const std::string& dataFolder)> Start;
    // Where `tree` prints; null is standard output.
    std::ostream* Out = nullptr;
    // The game asks the driver's loopback time service, which answers from the stepped clock; false keeps it silent,
    // so the game's request for the time runs into its time-out.
    bool ServeTime = true;
    // The clocks stand still while a web request or a name lookup of the game is under way, as a loopback answer
    // takes no time; false lets them run, for a test that wants a request to time out.
    bool HoldClockForRequests = true;
};

/// Plays the game from a script, acting only through the host as a player would, and fails on the first check that
/// does not hold or on an error in the game's log that the script did not announce.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Each returns false on a failure, which Failure() then names as "SCRIPT:LINE: message".
    bool RunFile(const std::filesystem::path& script);
    bool RunText(std::string_view text, const std::string& name, const std::filesystem::path& folder);
    bool Run(const std::vector<ScriptLine>& lines);
    const std::string& Failure() const;

    // Starts the game unless it runs already; scripts do this before their first command.
    void Start();
    // The host of the game now running; a restart replaces it.
    engine::SteppedHost& Host();
    const std::string& DataFolder() const;
    // How many time requests the driver's time service has taken.
    int TimeRequests() const;
    // What the monkey did, one action a line, to compare two runs.
    const std::vector<std::string>& MonkeyLog() const;

    // Errors the game logs by design in a normal flow; every run allows them.
    static const std::vector<std::string>& ExpectedErrors();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace play
