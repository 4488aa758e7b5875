#include "play/Driver.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/SteppedHost.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "house_designer/designer/HouseDesigner.h"
#include "play/DriverState.h"
#include "play/Pages.h"
#include "play/Target.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/loading/SceneLoader.h"
#include "shell/qa/TestModeManager.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/startup/CoreStarter.h"

namespace play {

using engine::Vector2;
using namespace detail;

namespace {

// The data folder sits one level down, so that what the game keeps beside it (the services' backend) goes too.
std::string MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorb-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return engine::DataFolder::Ensure((std::filesystem::path(pattern) / "data").string());
}

} // namespace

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

// Taps the object at `path` when a finger would reach it now; false while it is hidden, covered or absent.
bool Driver::State::TapIfTouchable(const std::string& path) {
    Target target = Target::Parse(Word{path});
    Found found = Locate(target);
    if (!found.Where || WhyMissed(target, found)) return false;
    Tap(found.Where->Centre());
    return true;
}

// Taps the button of that name or path when a finger would press it now; false while none would. Only buttons count:
// pieces of the world share their names (a hairdo has a part called Back).
bool Driver::State::TapButtonIfTouchable(const std::string& name) {
    const Found found = LocateButton(name);
    if (!found.Where) return false;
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

bool HomeInEditMode() {
    using QV::Brel::Kivo::HouseDesigner::HouseDesigner;
    return HouseDesigner::HasInstance() && HouseDesigner::Instance()->IsEditMode();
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
        // "EditButton" counts only in edit mode, which it leaves and where the Farm button hides; elsewhere it leads
        // into edit mode. "Confirm" is the delivery pop-up's OK, which the back key leaves open; "Cancel" the local
        // sign-in card's.
        static constexpr std::array<std::string_view, 7> Buttons{"ToFarmButton",
                                                                 "Close",
                                                                 "CloseButton",
                                                                 "EditButton",
                                                                 "Confirm",
                                                                 "Cancel",
                                                                 "MainUI/UIDailyRewardManager/Panel/Claim"};
        for (size_t i = 0; i < Buttons.size(); ++i) {
            const std::string_view button = Buttons[(static_cast<size_t>(attempt / 2) + i) % Buttons.size()];
            if (button == "EditButton" && !HomeInEditMode()) continue;
            if (TapButtonIfTouchable(std::string(button))) break;
        }
    }
}

} // namespace play
