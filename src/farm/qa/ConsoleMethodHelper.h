#pragma once

#include <string>

namespace JX::Shell {
class ConsoleCommands;
}

namespace MyGame::QA {

/// The testers' console commands: they change the wallet, inventory, collection, clock switches, preferences and
/// databases directly, with no checks of their own, and none saves the player record by itself. A command that
/// needs the player record refuses to run before it has been read.
class ConsoleMethodHelper {
public:
    // Adds every command to the console.
    static void Register(JX::Shell::ConsoleCommands& commands);

    static void SignOut(bool clearCredentials);
    static void WatchAds(int count);
    static void LogTime();
    static void LogUtcTime();
    static void AddCoin(int amount);
    static void AddGem(int amount);
    static void AddCoupon(int amount);
    static void LoadFarm();
    static void LoadAdDemo();
    static void LoadHome();
    static void SetSaveKit3(bool value);
    static void SetOutlineWidth(int normal, int highlighted);
    static void CleanPref();
    static void SetFPS(int fps);
    static void SetDebugActive(bool active);
    static void InitAd();
    static void BuyAllFurniture();
    static void BuyPack(const std::string& pack);
    static void FakeDailyReward();
    static void SetGetTime(bool useIPV4, bool useNTP, bool useHttps);
    static void SetFontWidth(int width);
    static void DeleteStoredPrefKey(const std::string& key);
    static void CleanRedDot();
    static void LogGeneralData();
    static void ResetUserDB();
    static void BuyAllPlantSeeds();
    static void FinishAllPlantCollection();
    static void IncreaseHarvestLevel();

    static constexpr const char* FpsMonitorTemplate = "templates/qa/FpsMonitor";
    static constexpr const char* AdDemoScene = "scenes/AdMobDemo";
};

} // namespace MyGame::QA
