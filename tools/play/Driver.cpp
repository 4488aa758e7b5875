#include "play/Driver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/time/Clock.h"
#include "engine/host/Screen.h"
#include "engine/host/SteppedHost.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "farm/inventory/InventoryManager.h"
#include "play/Pages.h"
#include "play/Target.h"
#include "play/TimeService.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/SaveableObject.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/loading/SceneLoader.h"
#include "shell/qa/InGameConsoleManager.h"
#include "shell/qa/TestModeManager.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/startup/CoreStarter.h"

namespace play {

using engine::Vector2;

namespace {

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

[[noreturn]] void Fail(std::string message) {
    throw StepFailure{std::move(message)};
}

// "10m", "30s", "2h", "1d" or plain seconds.
double ParseDuration(const std::string& text) {
    if (text.empty()) Fail("a time is missing");
    double scale = 1.0;
    std::string number = text;
    switch (text.back()) {
    case 's': scale = 1.0; break;
    case 'm': scale = 60.0; break;
    case 'h': scale = 3600.0; break;
    case 'd': scale = 86400.0; break;
    default: number += ' ';
    }
    number.pop_back();
    char* end = nullptr;
    double value = std::strtod(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value) || value < 0.0)
        Fail(fmt::format("'{}' is not a time (like 30s, 10m, 2h or 1d)", text));
    return value * scale;
}

int ParseCount(const std::string& text, const char* what) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 1'000'000)
        Fail(fmt::format("'{}' is not a {}", text, what));
    return static_cast<int>(value);
}

// A word read as JSON where it is JSON, else as text; a quoted word is always text.
nlohmann::json WordValue(const std::string& text, bool quoted) {
    if (!quoted) {
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    return text;
}

// The value at a JSON pointer whose steps may also pick a list's element by a field, `[FIELD=VALUE]`, so that a
// check holds wherever the element sits: /Items/[ID=Chair]/Count. The element must be the only one that matches.
// A step's VALUE may hold slashes; it is read as JSON where it is JSON, and a text VALUE also matches a number or
// flag written the same.
const nlohmann::json& ValueAt(const nlohmann::json& record, const std::string& path) {
    if (path.empty() || path.front() != '/') Fail(fmt::format("'{}' is not a JSON pointer (like /Coins)", path));
    std::vector<std::string> steps(1);
    int depth = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        char c = path[i];
        if (c == '/' && depth == 0) {
            steps.emplace_back();
            continue;
        }
        if (c == '[') ++depth;
        if (c == ']' && depth > 0) --depth;
        steps.back() += c;
    }
    const nlohmann::json* at = &record;
    std::string walked;
    for (const std::string& step : steps) {
        if (step.size() > 2 && step.front() == '[' && step.back() == ']') {
            std::string test = step.substr(1, step.size() - 2);
            size_t equals = test.find('=');
            if (equals == std::string::npos || equals == 0)
                Fail(fmt::format("'{}' in {} is not a pick (like [ID=Chair])", step, path));
            std::string field = test.substr(0, equals), text = test.substr(equals + 1);
            nlohmann::json wanted = WordValue(text, false);
            if (!at->is_array()) Fail(fmt::format("the record holds no list at {}", walked.empty() ? "/" : walked));
            const nlohmann::json* found = nullptr;
            size_t matches = 0;
            for (const nlohmann::json& element : *at) {
                if (!element.is_object() || !element.contains(field)) continue;
                const nlohmann::json& value = element.at(field);
                if (value == wanted || (!value.is_string() && value.dump() == text)) {
                    found = &element;
                    ++matches;
                }
            }
            if (matches == 0) Fail(fmt::format("the record's list at {} holds no {}", walked, step));
            if (matches > 1) Fail(fmt::format("the record's list at {} holds {} elements {}", walked, matches, step));
            at = found;
        } else {
            nlohmann::json::json_pointer pointer;
            try {
                pointer = nlohmann::json::json_pointer("/" + step);
            } catch (const nlohmann::json::exception&) {
                Fail(fmt::format("'{}' is not a JSON pointer (like /Coins)", path));
            }
            if (!at->contains(pointer)) Fail(fmt::format("the record holds nothing at {}/{}", walked, step));
            at = &at->at(pointer);
        }
        walked += "/" + step;
    }
    return *at;
}

// The data folder sits one level down, so that what the game keeps beside it (the services' backend) goes too.
std::string MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorb-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return engine::DataFolder::Ensure((std::filesystem::path(pattern) / "data").string());
}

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

} // namespace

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
    std::map<int, Vector2> fingers;
    MonkeyRandom monkey{1};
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

    Vector2 Aim(const Word& word, bool mustLand);
    void Tap(Vector2 point);
    bool TapIfTouchable(const std::string& path);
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

Driver::Driver(DriverOptions options) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.options = std::move(options);
    if (state.options.DataFolder.empty()) {
        state.dataFolder = MakeTemporaryFolder();
        state.temporary = true;
    } else {
        state.dataFolder = engine::DataFolder::Ensure(state.options.DataFolder);
    }
    try {
        state.lock.emplace(state.dataFolder);
        state.MakeHost(std::nullopt);
    } catch (...) {
        if (state.temporary) std::filesystem::remove_all(std::filesystem::path(state.dataFolder).parent_path());
        throw;
    }
    state.monkey = MonkeyRandom(state.options.Seed.value_or(1));
    state.logListener = engine::Log::AddListener([this](const engine::LogMessage& message) {
        if (message.level != engine::LogLevel::Error) return;
        State& state = *_state;
        std::string_view text = message.text;
        for (const std::string& expected : ExpectedErrors())
            if (text.find(expected) != std::string_view::npos) return;
        for (const std::string& allowed : state.allowed)
            if (text.find(allowed) != std::string_view::npos) return;
        if (!state.loggedError) state.loggedError = std::string(text);
    });
}

Driver::~Driver() {
    State& state = *_state;
    engine::Log::RemoveListener(state.logListener);
    state.EndHost();
    state.lock.reset();
    if (state.temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(state.dataFolder).parent_path(), ignored);
    }
}

const std::vector<std::string>& Driver::ExpectedErrors() {
    // A player may ask for the store's sign-in at any time; when it is turned down the game says so as an error.
    static const std::vector<std::string> expected{"SignInWithGooglePlayGamesAsync failed."};
    return expected;
}

engine::SteppedHost& Driver::Host() {
    return *_state->host;
}

const std::string& Driver::DataFolder() const {
    return _state->dataFolder;
}

const std::string& Driver::Failure() const {
    return _state->failure;
}

int Driver::TimeRequests() const {
    return _state->time.Requests();
}

const std::vector<std::string>& Driver::MonkeyLog() const {
    return _state->monkeyLog;
}

void Driver::Start() {
    _state->StartGame();
}

void Driver::State::StartGame() {
    if (started) return;
    started = true;
    if (options.Seed) engine::Random::Seed(*options.Seed);
    if (options.Start) options.Start(dataFolder);
    // Whatever the settings say, the game's time comes from the driver; the first scene asks for it later.
    JX::Shell::InternetTimeSettings& settings = JX::Shell::InternetTimeSettings::Current();
    settings = {};
    settings.NtpServers = {"127.0.0.1"};
    settings.NtpPort = time.Port();
    time.Silent = !options.ServeTime;
    if (qaPage) JX::Shell::TestModeManager::ForcedByOption = true;
    // The first scene loads at the end of the first frame and starts in the next.
    host->Step(2);
}

void Driver::State::MakeHost(std::optional<engine::DateTime> startUtc) {
    engine::SteppedSettings settings;
    settings.Width = options.Width;
    settings.Height = options.Height;
    settings.ReservedSide = options.ReservedSide;
    settings.StartUtc = startUtc;
    if (options.ContentFolders) settings.Services.ContentFolders = *options.ContentFolders;
    // Nobody listens to a driven game: the mix runs, and reaches no speaker.
    settings.Services.Audio = engine::AudioDevice::OpenSilent();
    settings.BeforeFrame = [this] { BeforeFrame(); };
    host = std::make_unique<engine::SteppedHost>(std::move(settings));
}

// Answers the game's time requests from the stepped clock, then holds the clocks while its requests are under way.
void Driver::State::BeforeFrame() {
    time.Serve(host->UtcNow());
    if (!options.HoldClockForRequests) return;
    engine::Network& network = engine::Network::Main();
    auto busy = [&] { return network.Http.Pending() > 0 || network.Dns.Pending() > 0; };
    if (!busy()) {
        holdSpent = false;
        return;
    }
    if (holdSpent) return;
    const auto until = std::chrono::steady_clock::now() + HoldLimit;
    // Answers are handed over here as the frame's own poll would; continuations still resume in the frame.
    for (network.Poll(); busy(); network.Poll()) {
        if (std::chrono::steady_clock::now() > until) {
            holdSpent = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Pause and quit reach the game first; then everything goes, as when a process ends.
void Driver::State::EndHost() {
    if (!host) return;
    host->Quit();
    host.reset();
    // What the process kept in memory goes with it; the next start reads the record again.
    JX::Data::GeneralDataManager::Data.reset();
    JX::Data::GeneralDataManager::HadDataLoaded = false;
    JX::Shell::TestModeManager::IgnoreGuide = false;
    JX::Shell::TestModeManager::ForcedByOption = false;
    // A reload that the quit cut short is not taken up by the next process.
    JX::Shell::CoreStarter::IsReloading = false;
    JX::Shell::CloudSaveManager::IsReloadingAndLoadingCloudData = false;
    JX::Shell::CloudSaveManager::CachedCloudData.clear();
    engine::Runtime::Reset();
    engine::EventSystem::Reset();
    engine::Input::Reset();
    fingers.clear();
}

// A new process on the same data folder, with the device clock moved on; its own clock of time since start begins
// again.
void Driver::State::Restart(double seconds) {
    engine::DateTime utc = host->UtcNow() + engine::TimeSpan::FromSeconds(seconds);
    EndHost();
    MakeHost(utc);
    started = false;
    StartGame();
}

void Driver::State::Key(const std::string& name) {
    try {
        host->Key(name, true);
    } catch (const std::invalid_argument&) {
        Fail(fmt::format("no key is called {}", name));
    }
    host->Step(1);
    host->Key(name, false);
    host->Step(1);
}

bool Driver::RunFile(const std::filesystem::path& script) {
    try {
        return Run(ReadScript(script));
    } catch (const ScriptError& error) {
        _state->failure = error.what();
        return false;
    }
}

bool Driver::RunText(std::string_view text, const std::string& name, const std::filesystem::path& folder) {
    try {
        return Run(ParseScript(text, name, folder));
    } catch (const ScriptError& error) {
        _state->failure = error.what();
        return false;
    }
}

bool Driver::Run(const std::vector<ScriptLine>& lines) {
    State& state = *_state;
    state.failure.clear();
    // Each script announces its own errors.
    state.allowed.clear();
    for (const ScriptLine& line : lines) {
        try {
            state.loggedError.reset();
            state.RunLine(line);
            state.CheckLog();
        } catch (const StepFailure& failure) {
            state.failure = fmt::format("{}:{}: {}", line.File, line.Line, failure.message);
        } catch (const std::exception& error) {
            state.failure = fmt::format("{}:{}: {}", line.File, line.Line, error.what());
        }
        if (!state.failure.empty()) return false;
    }
    return true;
}

void Driver::State::CheckLog() {
    if (loggedError) Fail(fmt::format("the game logged an error: {}", *loggedError));
}

Vector2 Driver::State::Aim(const Word& word, bool mustLand) {
    Target target = Target::Parse(word);
    Found found = Locate(target);
    if (mustLand) {
        if (auto why = WhyMissed(target, found)) Fail(*why);
    } else if (target.Type != Target::Kind::Pixel && !found.Where) {
        Fail(found.Entity ? fmt::format("{} is hidden", target.Display())
                          : fmt::format("no object {} exists", target.Display()));
    }
    return found.Where->Centre();
}

void Driver::State::Tap(Vector2 point) {
    host->Press(0, point);
    host->Step(1);
    host->Release(0, point);
    host->Step(1);
}

void Driver::State::RunLine(const ScriptLine& line) {
    const std::vector<Word>& words = line.Words;
    const std::string& command = words[0].Text;
    auto arguments = [&](size_t least, size_t most, const char* form) {
        if (words.size() - 1 < least || words.size() - 1 > most) Fail(fmt::format("usage: {}", form));
    };
    auto finger = [&](size_t index) { return words.size() > index ? ParseCount(words[index].Text, "finger") : 0; };

    if (command == "allow-error") {
        if (line.Rest.empty()) Fail("usage: allow-error TEXT");
        allowed.push_back(line.Rest);
        return;
    }
    if (command == "qa" && words.size() == 2 && words[1].Text == "page") {
        // As --qa: the QA page opens at every start from now on, before the game loads.
        if (started) Fail("qa page comes before the game starts");
        qaPage = true;
        return;
    }
    if (command == "start-at") {
        // The device clock at the first start, as local time of the machine's zone, so that a script can place its
        // days around the hours at which the game renews things.
        arguments(1, 1, "start-at yyyy-MM-ddTHH:mm");
        if (started) Fail("start-at comes before the game starts");
        const engine::TimeZone& zone = engine::Clock::Zone();
        std::optional<engine::DateTime> local = engine::DateTime::Parse(words[1].Text, zone);
        if (!local) Fail(fmt::format("'{}' is not a date and time (like 2027-03-10T09:00)", words[1].Text));
        EndHost();
        MakeHost(local->ToUniversalTime(zone).WithKind(engine::DateTimeKind::Utc));
        return;
    }

    StartGame();
    CheckLog();
    if (command == "tap") {
        arguments(1, 1, "tap TARGET");
        Tap(Aim(words[1], true));
    } else if (command == "hold") {
        arguments(2, 2, "hold TARGET SECONDS");
        Vector2 point = Aim(words[1], true);
        double seconds = ParseDuration(words[2].Text);
        host->Press(0, point);
        host->Step(1);
        host->Advance(seconds);
        host->Release(0, point);
        host->Step(1);
    } else if (command == "drag") {
        arguments(2, 3, "drag TARGET TARGET [SECONDS]");
        Vector2 from = Aim(words[1], true);
        Vector2 to = Aim(words[2], false);
        double seconds = words.size() > 3 ? ParseDuration(words[3].Text) : DefaultDragSeconds;
        int steps = std::max(2, static_cast<int>(std::ceil(seconds / host->FrameSeconds())));
        host->Press(0, from);
        host->Step(1);
        for (int i = 1; i <= steps; ++i) {
            host->Move(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            host->Step(1);
        }
        host->Release(0, to);
        host->Step(1);
    } else if (command == "seek") {
        // Swipes a list from the first point to the second until the target shows well inside the screen, then the
        // other way: a card of a long list found wherever the list was left.
        arguments(3, 3, "seek TARGET FROM TO");
        Target target = Target::Parse(words[1]);
        Vector2 from = Aim(words[2], false);
        Vector2 to = Aim(words[3], false);
        const float margin = 120.0f;
        const float width = static_cast<float>(engine::Screen::Width());
        auto inView = [&] {
            std::optional<Place> where = Locate(target).Where;
            return where && where->Centre().x > margin && where->Centre().x < width - margin;
        };
        auto swipe = [&](Vector2 start, Vector2 end) {
            int steps = std::max(2, static_cast<int>(std::ceil(DefaultDragSeconds / host->FrameSeconds())));
            host->Press(0, start);
            host->Step(1);
            for (int i = 1; i <= steps; ++i) {
                host->Move(0, Vector2::Lerp(start, end, static_cast<float>(i) / static_cast<float>(steps)));
                host->Step(1);
            }
            host->Release(0, end);
            // Until the list has come to rest.
            host->Step(static_cast<int>(std::ceil(1.0 / host->FrameSeconds())));
            CheckLog();
        };
        constexpr int SwipesEachWay = 12;
        for (int i = 0; i < SwipesEachWay && !inView(); ++i)
            swipe(from, to);
        for (int i = 0; i < 2 * SwipesEachWay && !inView(); ++i)
            swipe(to, from);
        if (!inView()) Fail(fmt::format("{} did not show on either way along the list", target.Display()));
    } else if (command == "pull") {
        // Out of a list as a finger does it: straight up out of the target, then over to the point, let go there.
        arguments(2, 2, "pull TARGET TARGET");
        Vector2 from = Aim(words[1], true);
        Vector2 to = Aim(words[2], false);
        host->Press(0, from);
        host->Step(1);
        host->Advance(0.1);
        for (float up : {65.0f, 115.0f, 135.0f}) {
            host->Move(0, from + Vector2{0.0f, up});
            host->Step(1);
        }
        host->Move(0, to);
        host->Step(1);
        host->Advance(0.5);
        host->Release(0, to);
        host->Step(1);
    } else if (command == "press") {
        arguments(1, 2, "press TARGET [FINGER]");
        int id = finger(2);
        if (fingers.contains(id)) Fail(fmt::format("finger {} is down already", id));
        Vector2 point = Aim(words[1], true);
        fingers[id] = point;
        host->Press(id, point);
        host->Step(1);
    } else if (command == "move") {
        arguments(1, 2, "move TARGET [FINGER]");
        int id = finger(2);
        if (!fingers.contains(id)) Fail(fmt::format("finger {} is not down", id));
        Vector2 point = Aim(words[1], false);
        fingers[id] = point;
        host->Move(id, point);
        host->Step(1);
    } else if (command == "release") {
        arguments(0, 1, "release [FINGER]");
        int id = finger(1);
        auto held = fingers.find(id);
        if (held == fingers.end()) Fail(fmt::format("finger {} is not down", id));
        host->Release(id, held->second);
        fingers.erase(held);
        host->Step(1);
    } else if (command == "key") {
        arguments(1, 1, "key NAME");
        Key(words[1].Text);
    } else if (command == "type") {
        if (line.Rest.empty()) Fail("usage: type TEXT");
        host->Type(line.Rest);
        host->Step(1);
    } else if (command == "wait") {
        arguments(1, 1, "wait SECONDS");
        host->Advance(ParseDuration(words[1].Text));
    } else if (command == "until") {
        arguments(1, 1, "until TARGET");
        Target target = Target::Parse(words[1]);
        int frames = static_cast<int>(std::ceil(UntilLimit / host->FrameSeconds()));
        for (int i = 0; !Locate(target).Where; ++i) {
            if (i >= frames) Fail(fmt::format("{} did not show within {} s", target.Display(), UntilLimit));
            host->Step(1);
            CheckLog();
        }
    } else if (command == "away") {
        arguments(1, 1, "away TIME");
        fingers.clear();
        host->Away(ParseDuration(words[1].Text));
        host->Step(1);
    } else if (command == "restart") {
        arguments(0, 1, "restart [TIME]");
        Restart(words.size() > 1 ? ParseDuration(words[1].Text) : 0.0);
    } else if (command == "open") {
        // Pages whose way in runs through pages not built yet; the argument is a title, a text or a guide message.
        arguments(1, 2, "open PAGE [ARGUMENT]");
        std::string argument = words.size() > 2 ? words[2].Text : "";
        if (std::string why = OpenPage(words[1].Text, argument); !why.empty()) Fail(why);
        host->Step(1);
    } else if (command == "console") {
        // Typed into the console's line and sent, as a tester would; the console must be open.
        if (line.Rest.empty()) Fail("usage: console LINE");
        if (!JX::Shell::InGameConsoleManager::HasInstance())
            Fail("the console is not open: start with qa page, then switch it on");
        Tap(Aim(Word{std::string(ConsoleInput)}, true));
        host->Type(line.Rest);
        host->Step(1);
        Key("Return");
    } else if (command == "qa") {
        // The QA page's switches, which a tester sets before the game loads; they hold until the process ends.
        arguments(1, 1, "qa ignore-guide | qa page");
        if (words[1].Text != "ignore-guide") Fail(fmt::format("no QA switch is called {}", words[1].Text));
        JX::Shell::TestModeManager::IgnoreGuide = true;
    } else if (command == "to-farm") {
        arguments(0, 0, "to-farm");
        ToFarm();
    } else if (command == "record") {
        arguments(0, 0, "record");
        Out() << RecordJson(true) << "\n";
        Out().flush();
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "count") {
        arguments(1, 1, "expect count");
        if (!counted) Fail("nothing has been counted yet: count comes first");
        std::map<std::string, int> now = Holdings();
        std::vector<std::string> changes;
        for (const auto& [what, before] : *counted)
            if (int after = now.contains(what) ? now.at(what) : 0; after != before)
                changes.push_back(fmt::format("{} {} -> {}", what, before, after));
        for (const auto& [what, after] : now)
            if (!counted->contains(what)) changes.push_back(fmt::format("{} 0 -> {}", what, after));
        if (!changes.empty()) Fail(fmt::format("the player's things changed: {}", fmt::join(changes, ", ")));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "record") {
        ExpectRecord(words);
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "scene") {
        arguments(2, 2, "expect scene NAME");
        const std::string& active = engine::SceneManager::Active().Name();
        if (active != words[2].Text) Fail(fmt::format("the scene is {}, not {}", active, words[2].Text));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "sound") {
        // The game's own mix: music and sounds both up, or both silenced (as while an ad plays).
        arguments(2, 2, "expect sound on|off");
        if (words[2].Text != "on" && words[2].Text != "off") Fail("usage: expect sound on|off");
        std::shared_ptr<engine::AudioMixer> mixer = JX::Shell::GameAudioLut::AudioMixer();
        if (!mixer) Fail("the game has no sound mix yet");
        const float music = mixer->Get(JX::Shell::GameAudioLut::MusicVolume);
        const float sound = mixer->Get(JX::Shell::GameAudioLut::SoundVolume);
        const float silent = JX::Shell::GameAudioLut::MinVolume;
        const bool on = music > silent && sound > silent;
        const bool off = music <= silent && sound <= silent;
        if (words[2].Text == "on" ? !on : !off)
            Fail(fmt::format("the music is at {} dB and the sounds at {} dB", music, sound));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "text") {
        // What a label, or the first label inside, shows: as an inventory count on its card.
        arguments(3, 3, "expect text TARGET \"TEXT\"");
        Target target = Target::Parse(words[2]);
        Found found = Locate(target);
        auto text = found.Entity ? found.Entity->GetComponentInChildren<engine::Text>() : nullptr;
        if (!text) Fail(fmt::format("{} shows no text", target.Display()));
        if (text->Value() != words[3].Text)
            Fail(fmt::format("{} shows \"{}\", not \"{}\"", target.Display(), text->Value(), words[3].Text));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "console") {
        // A line that the console shows holds the text: a command's answer, or a line of the log.
        arguments(2, 2, "expect console \"TEXT\"");
        if (!JX::Shell::InGameConsoleManager::HasInstance()) Fail("the console is not open");
        const auto& lines = JX::Shell::InGameConsoleManager::Instance()->Lines();
        bool shown = std::any_of(lines.begin(), lines.end(), [&](const std::string& each) {
            return each.find(words[2].Text) != std::string::npos;
        });
        if (!shown)
            Fail(fmt::format("the console shows no line with \"{}\"; its last is \"{}\"", words[2].Text,
                             lines.empty() ? "" : lines.back()));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "colour") {
        // The tint of a picture, or of the first picture inside, near enough to the eye: as food browned by cooking.
        arguments(3, 3, "expect colour TARGET RRGGBB");
        Target target = Target::Parse(words[2]);
        Found found = Locate(target);
        auto renderer = found.Entity ? found.Entity->GetComponentInChildren<engine::Renderer>() : nullptr;
        if (!renderer) Fail(fmt::format("{} shows no picture", target.Display()));
        std::optional<engine::Color> wanted = engine::Color::FromHex(words[3].Text);
        if (!wanted) Fail(fmt::format("'{}' is not a colour (like C08040)", words[3].Text));
        const engine::Color shown = renderer->GetColor();
        constexpr float Near = 8.0f / 255.0f;
        if (std::abs(shown.r - wanted->r) > Near || std::abs(shown.g - wanted->g) > Near ||
            std::abs(shown.b - wanted->b) > Near)
            Fail(fmt::format("{} is tinted {}, not {}", target.Display(), shown.ToHex(), words[3].Text));
    } else if (command == "expect" && words.size() > 1 && words[1].Text == "at") {
        // Where a piece stands: some object of this name shows over the pixel.
        arguments(3, 3, "expect at X,Y NAME");
        Target pixel = Target::Parse(words[2]);
        if (pixel.Type != Target::Kind::Pixel) Fail(fmt::format("'{}' is not a pixel (like 640,360)", words[2].Text));
        if (!ShowsAt(words[3].Text, pixel.Pixel))
            Fail(fmt::format("no {} shows at {}", words[3].Text, pixel.Display()));
    } else if (command == "expect") {
        arguments(2, 2, "expect visible TARGET, expect hidden TARGET, expect scene NAME or expect sound on|off");
        Target target = Target::Parse(words[2]);
        bool shown = Locate(target).Where.has_value();
        if (words[1].Text == "visible") {
            if (!shown) Fail(fmt::format("{} is not visible", target.Display()));
        } else if (words[1].Text == "hidden") {
            if (shown) Fail(fmt::format("{} is visible", target.Display()));
        } else {
            Fail(fmt::format("expect what? '{}' is not visible, hidden or record", words[1].Text));
        }
    } else if (command == "tree") {
        arguments(0, 0, "tree");
        Tree();
    } else if (command == "shot") {
        arguments(1, 1, "shot FILE.png");
        host->Screenshot(words[1].Text);
    } else if (command == "back-to-farm") {
        arguments(0, 0, "back-to-farm");
        BackToFarm();
    } else if (command == "count") {
        arguments(0, 0, "count");
        counted = Holdings();
    } else if (command == "monkey") {
        arguments(1, 1, "monkey STEPS");
        int steps = ParseCount(words[1].Text, "number of steps");
        Monkey(options.MonkeySteps.value_or(steps));
    } else {
        Fail(fmt::format("no command is called {}", command));
    }
}

// Taps the object at `path` when a finger would reach it now; false while it is hidden, covered or absent.
bool Driver::State::TapIfTouchable(const std::string& path) {
    Target target = Target::Parse(Word{path});
    Found found = Locate(target);
    if (!found.Where || WhyMissed(target, found)) return false;
    Tap(found.Where->Centre());
    return true;
}

namespace {

// The farm is in, initialised, uncovered and in its normal state: a touch now reaches it.
bool FarmTakesTouches() {
    using JX::Shell::SceneLoader;
    using QV::Brel::Core::LocalSceneManager;
    if (SceneLoader::IsLoading() || SceneLoader::LoadingContext) return false;
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        if (scene->Name() == SceneLoader::LoadingScene) return false;
    if (engine::SceneManager::Active().Name() != SceneLoader::FarmScene) return false;
    // Looked up quietly: the root's own accessor warns while there is none.
    LocalSceneManager* root = engine::SceneManager::FindFirst<LocalSceneManager>(true).Get();
    return root && !root->UIStates().empty() && root->UIStates().back() == LocalSceneManager::UIState::Normal;
}

} // namespace

// Answers the start's pages as a player who agrees to everything would, until the farm takes touches.
void Driver::State::ToFarm() {
    const int frames = static_cast<int>(std::ceil(ToFarmLimit / host->FrameSeconds()));
    for (int i = 0; !FarmTakesTouches(); ++i) {
        if (i >= frames) Fail(fmt::format("the farm did not take touches within {} s", ToFarmLimit));
        bool answered = TapIfTouchable("QaPage/Panel/Start") || TapIfTouchable("OfflinePage/Panel/Retry") ||
                        TapIfTouchable("PrivacyPage/Panel/Agree") || TapIfTouchable("TimeRetryPage/Panel/Continue");
        if (!answered) {
            Target toggle = Target::Parse(Word{"AgePage/Panel/Agreement/Checkbox"});
            Found found = Locate(toggle);
            auto tick = found.Entity ? found.Entity->GetComponent<engine::Toggle>() : nullptr;
            if (tick && !tick->IsOn()) TapIfTouchable("AgePage/Panel/Agreement/Checkbox");
            if (tick && tick->IsOn()) answered = TapIfTouchable("AgePage/Panel/Confirm");
        }
        if (!answered) host->Step(1);
        CheckLog();
    }
}

// Back to the farm as a player would find the way: the back key, and where it does nothing, a visible button that
// closes what is open or leads to the farm. Fails where neither reaches the farm.
void Driver::State::BackToFarm() {
    fingers.clear();
    constexpr int Tries = 24;
    // The back key answers once a second.
    const int settle = static_cast<int>(std::ceil(1.2 / host->FrameSeconds()));
    for (int attempt = 0;; ++attempt) {
        host->Step(settle);
        CheckLog();
        // Back means the farm's own buttons take a touch again, with no pop-out over them.
        const Target homeButton = Target::Parse(Word{"ToHomeButton"});
        if (FarmTakesTouches() && !WhyMissed(homeButton, Locate(homeButton))) return;
        if (attempt == Tries) {
            using QV::Brel::Core::LocalSceneManager;
            LocalSceneManager* root = engine::SceneManager::FindFirst<LocalSceneManager>(true).Get();
            Fail(fmt::format("no way back to the farm from {} (UI state {}) by the back key or a visible button",
                             engine::SceneManager::Active().Name(),
                             root && !root->UIStates().empty() ? static_cast<int>(root->UIStates().back()) : -1));
        }
        if (attempt % 2 == 0) {
            Key("Escape");
            continue;
        }
        // Each time the next of the buttons first, so that one that only toggles a panel cannot hide the rest.
        static constexpr std::array<std::string_view, 6> Buttons{
            "ToFarmButton", "Close", "CloseButton", "Back", "EditButton", "MainUI/UIDailyRewardManager/Panel/Claim"};
        for (size_t i = 0; i < Buttons.size(); ++i)
            if (TapIfTouchable(std::string(Buttons[(static_cast<size_t>(attempt / 2) + i) % Buttons.size()]))) break;
    }
}

namespace {

// The objects the player set out in the scenes now loaded, by the template each came from. One taken out of the scene
// (switched off and cut loose, on its way out) is no longer there, also while it lasts a few frames more.
std::map<std::string, int> PlacedByPlayer() {
    std::map<std::string, int> placed;
    for (const auto& object : engine::SceneManager::FindAll<QV::Brel::Core::SaveableObject>(true)) {
        if (!object || !object->NSSUserSpawned()) continue;
        const engine::Entity& entity = object->GetEntity();
        if (entity.IsDoomed() || (!entity.ActiveSelf() && !entity.Parent())) continue;
        ++placed[object->NSSResourcePath()];
    }
    return placed;
}

} // namespace

// What the player has, by kind: the inventory's counts, the seeds, the plants, and the objects the player set out in
// the scenes now loaded, by the template each came from.
std::map<std::string, int> Driver::State::Holdings() const {
    std::map<std::string, int> holdings;
    nlohmann::json record = nlohmann::json::parse(RecordJson(false));
    if (record.is_object()) {
        for (const nlohmann::json& item : record["UserInventoryPackData"]["InventoryData"])
            if (item.value("Cnt", 0) != 0) holdings["inventory " + item.value("ID", "")] += item.value("Cnt", 0);
        for (const nlohmann::json& seed : record["UserInventoryPackData"]["SeedData"])
            ++holdings["seed " + seed.value("SeedName", "")];
        for (const nlohmann::json& plant : record["UserPlantData"]["PlantsData"])
            ++holdings["plant " + plant.value("PlantName", "")];
    }
    for (const auto& [path, count] : PlacedByPlayer())
        holdings["placed " + path] += count;
    return holdings;
}

// In the home, each piece the player owns is either in the room or left on the list: what the list offers plus what
// stands in the room is what the inventory counts. Says where that does not hold, as after a piece lost or doubled.
std::optional<std::string> Driver::State::ListDisagrees() const {
    using JX::Shell::SceneLoader;
    // Leaving the home hands every piece back to the list at once, while the pieces stand until the scene goes.
    if (SceneLoader::IsLoading() || SceneLoader::LoadingContext ||
        engine::SceneManager::Active().Name() != SceneLoader::HomeScene)
        return {};
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        if (scene->Name() == SceneLoader::LoadingScene) return {};
    const std::map<std::string, int> placed = PlacedByPlayer();
    for (const MyGame::Inventory::InventoryManager::Row& row :
         MyGame::Inventory::InventoryManager::CachedInventoryData()) {
        const int inRoom = placed.contains(row.ID) ? placed.at(row.ID) : 0;
        if (row.AvailableCount + inRoom != row.Cnt)
            return fmt::format("the home holds {} of {} and its list offers {} more, but the player owns {}", inRoom,
                               row.ID, row.AvailableCount, row.Cnt);
    }
    return {};
}

// The live player record in the engine's JSON form; "null" before the first load.
std::string Driver::State::RecordJson(bool pretty) const {
    using JX::Data::GeneralDataManager;
    return GeneralDataManager::Data ? engine::Serialize::ToJson(*GeneralDataManager::Data, pretty) : "null";
}

// `expect record POINTER VALUE`: the record's value at the pointer (whose steps may pick a list's element by a
// field, see ValueAt) equals VALUE, read as JSON where it is JSON (a quoted word always as text).
void Driver::State::ExpectRecord(const std::vector<Word>& words) {
    if (words.size() != 4) Fail("usage: expect record /POINTER VALUE");
    if (!JX::Data::GeneralDataManager::Data) Fail("no player record has been read yet");
    nlohmann::json record = nlohmann::json::parse(RecordJson(false));
    const nlohmann::json& actual = ValueAt(record, words[2].Text);
    nlohmann::json expected = WordValue(words[3].Text, words[3].Quoted);
    if (actual != expected)
        Fail(fmt::format("the record holds {} at {}, not {}", actual.dump(), words[2].Text, expected.dump()));
}

void Driver::State::Tree() {
    std::function<bool(engine::Entity&, int, std::string&)> print = [&](engine::Entity& entity, int depth,
                                                                        std::string& out) {
        if (!entity.ActiveInHierarchy() || entity.IsDoomed()) return false;
        std::string below;
        for (const auto& child : entity.Children())
            print(*child, depth + 1, below);
        std::optional<Place> place = PlaceOf(entity, false);
        if (!place && below.empty()) return false;
        std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + entity.Name();
        if (place)
            line += fmt::format("  {},{} {}x{}", std::lround(place->Screen.x), std::lround(place->Screen.y),
                                std::lround(place->Screen.width), std::lround(place->Screen.height));
        if (auto text = entity.GetComponent<engine::Text>(); text && place)
            line += fmt::format("  \"{}\"", text->Value());
        out += line + "\n" + below;
        return true;
    };
    std::string out;
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (engine::Entity* root : scene->Roots())
            print(*root, 0, out);
    Out() << out;
    Out().flush();
}

void Driver::State::Monkey(int steps) {
    fingers.clear();
    for (int step = 0; step < steps; ++step) {
        // What a finger could aim at: UI that takes hits and world objects with colliders, in hierarchy order.
        std::vector<std::pair<engine::Entity*, Place>> aims;
        std::function<void(engine::Entity&)> gather = [&](engine::Entity& entity) {
            if (!entity.ActiveInHierarchy() || entity.IsDoomed()) return;
            if (auto place = PlaceOf(entity, false)) {
                auto graphic = entity.GetComponent<engine::Graphic>();
                bool touchable = place->Ui ? graphic && graphic->RaycastTarget()
                                           : static_cast<bool>(entity.GetComponent<engine::Collider2D>());
                if (touchable) aims.emplace_back(&entity, *place);
            }
            for (const auto& child : entity.Children())
                gather(*child);
        };
        for (engine::Scene* scene : engine::SceneManager::Loaded())
            for (engine::Entity* root : scene->Roots())
                gather(*root);

        auto pick = [&](std::string& name) {
            float width = static_cast<float>(engine::Screen::Width());
            float height = static_cast<float>(engine::Screen::Height());
            // One time in five anywhere at all, else somewhere on a thing that takes touches.
            if (aims.empty() || monkey.Below(5) == 0) {
                name = "the screen";
                return Vector2{std::floor(monkey.Between(0.0f, width - 1.0f)),
                               std::floor(monkey.Between(0.0f, height - 1.0f))};
            }
            auto& [entity, place] = aims[static_cast<size_t>(monkey.Below(static_cast<int>(aims.size())))];
            name = entity->Path();
            const engine::Rect& r = place.Screen;
            return Vector2{std::floor(monkey.Between(r.x, r.x + r.width)),
                           std::floor(monkey.Between(r.y, r.y + r.height))};
        };

        std::string action;
        int roll = monkey.Below(100);
        if (roll < 55) {
            std::string name;
            Vector2 point = pick(name);
            action = fmt::format("tap {},{} ({})", point.x, point.y, name);
            Tap(point);
        } else if (roll < 70) {
            std::string fromName, toName;
            Vector2 from = pick(fromName), to = pick(toName);
            int frames = 2 + monkey.Below(30);
            action = fmt::format("drag {},{} {},{} in {} frames ({} to {})", from.x, from.y, to.x, to.y, frames,
                                 fromName, toName);
            host->Press(0, from);
            host->Step(1);
            for (int i = 1; i <= frames; ++i) {
                host->Move(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
                host->Step(1);
            }
            host->Release(0, to);
            host->Step(1);
        } else if (roll < 80) {
            action = "key Escape";
            Key("Escape");
        } else if (roll < 88) {
            int seconds = monkey.Below(60);
            action = fmt::format("pause for {} s", seconds);
            host->Away(seconds);
            host->Step(1);
        } else if (roll < 93) {
            int minutes = 10 + monkey.Below(24 * 60);
            action = fmt::format("away {}m", minutes);
            host->Away(minutes * 60.0);
            host->Step(1);
        } else {
            int frames = 1 + monkey.Below(60);
            action = fmt::format("wait {} frames", frames);
            host->Step(frames);
        }
        monkeyLog.push_back(action);
        // The steps just before, to find the way there again.
        auto before = [&] {
            std::string steps;
            for (size_t i = monkeyLog.size() > 6 ? monkeyLog.size() - 6 : 0; i + 1 < monkeyLog.size(); ++i)
                steps += "\n  earlier: " + monkeyLog[i];
            return steps;
        };
        if (loggedError)
            Fail(fmt::format("the game logged an error at monkey step {} ({}): {}{}", step + 1, action, *loggedError,
                             before()));
        if (std::optional<std::string> disagreement = ListDisagrees())
            Fail(fmt::format("at monkey step {} ({}) {}{}", step + 1, action, *disagreement, before()));
        // A long run by hand says how far it got, so that one stopped early still counts its steps.
        if (options.MonkeySteps && (step + 1) % 250 == 0)
            std::clog << fmt::format("monkey: {} of {} steps\n", step + 1, steps) << std::flush;
    }
}

} // namespace play
