#include "app/GameOptions.h"

#include "app/BookWiring.h"
#include "app/CharacterReactionsWiring.h"
#include "app/CharactersWiring.h"
#include "app/FarmPlantsWiring.h"
#include "app/FarmSeedsWiring.h"
#include "app/FarmWiring.h"
#include "app/GameAudioWiring.h"
#include "app/GameModulesWiring.h"
#include "app/HouseDesignerWiring.h"
#include "app/MainUIWiring.h"
#include "app/PlayerRecordWiring.h"
#include "app/RewardsWiring.h"
#include "app/SceneLayerWiring.h"
#include "app/SceneLoadingWiring.h"
#include "app/ShopWiring.h"
#include "app/UIPagesWiring.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/GameConfig.h"
#include "app/ServicesSetup.h"
#include "engine/assets/Content.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "farm/qa/ConsoleMethodHelper.h"
#include "framework/helpers/AppStoreOpenHelper.h"
#include "framework/input/ui/UISafeAreaScaler.h"
#include "framework/kernel/PersistentData.h"
#include "scene/database/GorbGameDB.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/base/StoredPrefs.h"
#include "shell/qa/ConsoleCommands.h"
#include "shell/qa/TestModeManager.h"
#include "shell/startscreens/ConsentLinks.h"

namespace gorb {

void AddGameOptions(CLI::App& app, GameOptions& options, const std::string& dataFolderHelp) {
    app.add_option("--data-dir", options.dataFolder, dataFolderHelp);
    app.add_option_function<std::string>(
           "--window",
           [&options](const std::string& value) {
               std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height);
           },
           "Window size as WIDTHxHEIGHT (default 1280x720)")
        ->check([](const std::string& value) {
            int width = 0, height = 0;
            char x = 0;
            if (std::sscanf(value.c_str(), "%d%c%d", &width, &x, &height) != 3 || x != 'x' || width < 320 ||
                height < 240)
                return std::string("must be WIDTHxHEIGHT, at least 320x240");
            return std::string();
        });
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    app.add_option("--platform", options.platform, "The device family to behave as")
        ->check(CLI::IsMember({"google", "ios", "taptap", "amazon"}));
    app.add_flag("--qa", options.qa, "Start in QA mode");
    app.add_option("--config", options.config, "A JSON file of settings")->check(CLI::ExistingFile);
}

QV::Brel::Core::Platform PlatformOf(const std::string& option) {
    using QV::Brel::Core::Platform;
    if (option == "ios") return Platform::IOS;
    if (option == "taptap") return Platform::TapTap;
    if (option == "amazon") return Platform::Amazon;
    return Platform::Google;
}

void StartGame(const GameOptions& options, const std::string& dataFolder) {
    // The file was read once already, so a bad one has been reported before the game starts.
    GameConfig config = options.config.empty() ? GameConfig{} : GameConfig::Load(options.config);
    config.ApplyTimeSettings();
    config.ApplyQaSettings();
    // --qa opens the QA page without asking the test server; its console runs the game's commands.
    JX::Shell::TestModeManager::ForcedByOption = options.qa;
    MyGame::QA::ConsoleMethodHelper::Register(JX::Shell::ConsoleCommands::Main());
    // The consent pages link to the shipped terms and privacy pages unless the settings name others.
    for (auto [name, link] :
         {std::pair{"terms", JX::Shell::ConsentLinks::Terms}, {"privacy", JX::Shell::ConsentLinks::Privacy}})
        if (auto found = config.WebAddresses.find(name); found != config.WebAddresses.end())
            JX::Shell::ConsentLinks::Overrides[link] = found->second;
    JX::FromBrel::Utils::PersistentData::SetFolder(dataFolder);
    // A start reads the preferences of its own data folder, not those an earlier start in this process opened.
    JX::Shell::StoredPrefs::Reopen();
    ConfigureServices(options, dataFolder);
    WirePlayerRecord();
    WireSceneLayer();
    WireSceneLoading();
    WireMainUI();
    WireUIPages();
    WireGameAudio();
    WireGameModules();
    WireFarmSeeds();
    WireFarm();
    WireFarmPlants();
    WireBook();
    WireRewards();
    WireShop();
    WireHouseDesigner();
    WireCharacters();
    WireCharacterReactions();
    // The option decides the platform over the build's table, and everything else asks the table.
    QV::Brel::Core::BuildConfig& build = QV::Brel::Core::BuildConfig::Instance();
    build.CurrentPlatform = PlatformOf(options.platform);
    bool android = build.IsCurrentPlatformAndroid();
    QV::Brel::Core::AppStoreOpenHelper::Config().IsAndroid = android;
    QV::Brel::Core::AppStoreOpenHelper::Config().IsApple = build.CurrentPlatform == QV::Brel::Core::Platform::IOS;
    // An iOS device has no back key.
    engine::Application::SetHasBackKey(android);
    JX::UITools::UISafeAreaScaler::IsAndroidPlatform = android;
    // The store platforms unpack the shipped game database into the data folder before use.
    QV::Brel::Core::Database::GorbGameDB::CopiesShippedFile = android;
    // The bundle version code follows the shipped database it was exported with, so new content reaches old copies.
    const std::filesystem::path code =
        std::filesystem::path(QV::Brel::Core::Database::GorbGameDB::StreamingAssetsFolder()) / "GorbGameDB.code";
    if (std::optional<std::string> text = engine::AtomicFile::Read(code.string()))
        QV::Brel::Core::Database::GorbGameDB::SetBundleVersionCode(*text);
    // The starter brings the game up and leaves for the first playable scene.
    if (engine::Content::Find("scenes/GorbStarter", "json")) engine::SceneManager::Load("scenes/GorbStarter");
}

} // namespace gorb
