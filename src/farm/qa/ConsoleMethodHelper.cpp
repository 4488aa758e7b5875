/*
 * Implements the testers' console: Register ties command names to functions that reach into the
 * game's managers, settings and scenes. Commands that work on the player record call Record first,
 * which throws while no record has been read, so they stop before changing anything. Others, such
 * as the time, frame-rate and preference commands, run without it. Apart from the monitor kept in
 * FpsMonitor, the code holds no state; changes land in the objects it calls.
 */
#include "farm/qa/ConsoleMethodHelper.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/services/GameServices.h"
#include "farm/collection/CollectionManager.h"
#include "farm/dailypack/UIDailyRewardManager.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/PlantLut.h"
#include "farm/scene/FarmManager.h"
#include "farm/shop/ShopPurchaseManager.h"
#include "farm/wallet/PurchasingManager.h"
#include "framework/kernel/Lg.h"
#include "scene/database/BrelNSS.h"
#include "scene/saveable/MySerializer.h"
#include "shell/base/StoredPrefs.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/focus/OutlineLut.h"
#include "shell/loading/SceneLoader.h"
#include "shell/locale/LocalizationLut.h"
#include "shell/mainui/MainUI.h"
#include "shell/qa/ConsoleCommands.h"
#include "shell/services/ads/AdsManager.h"
#include "shell/services/login/HubLogin.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::QA {

namespace {

using JX::Data::GeneralDataManager;
using JX::Shell::UIMessageCenter;

// What the commands that change the record need; before the start has read it there is nothing to change.
JX::Data::GeneralSaveData& Record() {
    if (!GeneralDataManager::Data) throw std::runtime_error("the player record has not been read yet");
    return *GeneralDataManager::Data;
}

void AddCurrency(Wallet::PriceType type, int amount) {
    // Called for its check alone; the result is not used.
    Record();
    Wallet::PurchasingManager::AddCurrency(Wallet::PriceUnit(type, amount), true);
}

// The frame-rate monitor that the command made, until it destroys it.
engine::Ref<engine::Entity>& FpsMonitor() {
    // Made on the first call and kept for the whole run, so that a switch-off finds what an
    // earlier switch-on made.
    static engine::Ref<engine::Entity> monitor;
    return monitor;
}

} // namespace

// Each entry holds the typed command name, a help text, the parameter names and the function. The
// template arguments follow the function's parameters in order, and the name list has one entry
// for each. The typed name may differ from the method: BAF runs BuyAllFurniture, LGD runs
// LogGeneralData and FPS runs SetDebugActive.
void ConsoleMethodHelper::Register(JX::Shell::ConsoleCommands& commands) {
    commands.Add<bool>("SignOut", "SignOut", {"clearCredentials"}, &SignOut);
    commands.Add<int>("WatchAds", "WatchAds", {"count"}, &WatchAds);
    commands.Add("LogTime", "LogTime", {}, &LogTime);
    commands.Add("LogUtcTime", "LogUtcTime", {}, &LogUtcTime);
    commands.Add<int>("AddCoin", "Add coin to player", {"amount"}, &AddCoin);
    commands.Add<int>("AddGem", "Add gem to player", {"amount"}, &AddGem);
    commands.Add<int>("AddCoupon", "Add coupon", {"amount"}, &AddCoupon);
    commands.Add("LoadFarm", "load scene farm", {}, &LoadFarm);
    commands.Add("LoadAdDemo", "load ad scene", {}, &LoadAdDemo);
    commands.Add("LoadHome", "load scene farm", {}, &LoadHome);
    commands.Add<bool>("SetSaveKit3", "Set SaveKit3 to true or false", {"value"}, &SetSaveKit3);
    commands.Add<int, int>("SetOutlineWidth", "normal, SetOutlineWidth", {"normal", "highlighted"}, &SetOutlineWidth);
    commands.Add("CleanPref", "Deletes every stored preference", {}, &CleanPref);
    commands.Add<int>("setFPS", "setFPS", {"fps"}, &SetFPS);
    commands.Add<bool>("FPS", "FPS", {"active"}, &SetDebugActive);
    commands.Add("InitAd", "init ad", {}, &InitAd);
    commands.Add("BAF", "BuyAllFurniture", {}, &BuyAllFurniture);
    commands.Add<const std::string&>("BuyPack", "BuyPack", {"pack"}, &BuyPack);
    commands.Add("FakeDailyReward", "FakeDailyReward", {}, &FakeDailyReward);
    commands.Add<bool, bool, bool>("SetGetTime", "SetGetTime", {"useIPV4", "useNTP", "useHttps"}, &SetGetTime);
    commands.Add<int>("SetFontWidth", "SetFontWidth", {"width"}, &SetFontWidth);
    commands.Add<const std::string&>("DelPref", "DelPref", {"key"}, &DeleteStoredPrefKey);
    commands.Add("CleanRedDot", "Clean red dot", {}, &CleanRedDot);
    commands.Add("LGD", "LogGeneralData", {}, &LogGeneralData);
    commands.Add("ResetDB", "Reset user DB", {}, &ResetUserDB);
    commands.Add("BuyAllSeeds", "Buy all seeds", {}, &BuyAllPlantSeeds);
    commands.Add("FinishAllPlantCollection", "Finish all plant collection", {}, &FinishAllPlantCollection);
    commands.Add("IncreaseHarvestLevel", "IncreaseHarvestLevel", {}, &IncreaseHarvestLevel);
}

// The synced flag is cleared along with the sign-out, so that HubLogin no longer counts the cloud
// data as synced.
void ConsoleMethodHelper::SignOut(bool clearCredentials) {
    engine::services::GameServices::Auth().SignOut(clearCredentials);
    JX::Shell::HubLogin::SetHasSyncedCloudData(false);
}

// The count is added to the total, not put in its place: 3 on top of 5 gives 8. The message goes
// out afterwards, so that badge listeners can read the new number.
void ConsoleMethodHelper::WatchAds(int count) {
    Record().UserAchievementData.WatchedRewardAds += count;
    UIMessageCenter::Instance().Send(UIMessageCenter::UpdateNotificationBadgeUI);
}

void ConsoleMethodHelper::LogTime() {
    engine::Log::Debug("{}", JX::Shell::GameTimeManager::Now().ToString());
}

void ConsoleMethodHelper::LogUtcTime() {
    engine::Log::Debug("{}", JX::Shell::GameTimeManager::UtcNow().ToString());
}

void ConsoleMethodHelper::AddCoin(int amount) {
    AddCurrency(Wallet::PriceType::Coin, amount);
}

void ConsoleMethodHelper::AddGem(int amount) {
    AddCurrency(Wallet::PriceType::Gem, amount);
}

void ConsoleMethodHelper::AddCoupon(int amount) {
    AddCurrency(Wallet::PriceType::AdCoupon, amount);
}

void ConsoleMethodHelper::LoadFarm() {
    JX::Shell::SceneLoader::LoadScene(std::string(JX::Shell::SceneLoader::FarmScene), true);
}

// Goes to the engine's scene manager directly, where LoadFarm and LoadHome go through SceneLoader.
void ConsoleMethodHelper::LoadAdDemo() {
    engine::SceneManager::Load(AdDemoScene);
}

void ConsoleMethodHelper::LoadHome() {
    JX::Shell::SceneLoader::LoadScene(std::string(JX::Shell::SceneLoader::HomeScene), true);
}

void ConsoleMethodHelper::SetSaveKit3(bool value) {
    QV::Brel::Core::MySerializer::UseSaveKit3 = value;
}

// Both widths are stored in OutlineLut; the normal one is also written straight into the
// EditModeNormal material, when there is one.
void ConsoleMethodHelper::SetOutlineWidth(int normal, int highlighted) {
    JX::Shell::OutlineLut::PixelNormalWidth = normal;
    JX::Shell::OutlineLut::PixelHighlightWidth = highlighted;
    if (auto material = JX::Shell::OutlineLut::Instance().GetOutlineMaterial(JX::Shell::OutlineState::EditModeNormal))
        material->SetInt("_OutlinePixelWidth", normal);
}

// Clears the whole preference store, whatever the key; DelPref removes a single entry.
void ConsoleMethodHelper::CleanPref() {
    JX::Shell::StoredPrefs::Store().DeleteAll();
}

void ConsoleMethodHelper::SetFPS(int fps) {
    engine::Time::SetTargetFrameRate(fps);
    engine::Log::Debug("Set FPS to {}", fps);
}

// Repeating a command changes nothing: a second switch-on finds the monitor and returns, and a
// switch-off without one does nothing.
void ConsoleMethodHelper::SetDebugActive(bool active) {
    engine::Ref<engine::Entity>& monitor = FpsMonitor();
    if (active) {
        if (monitor) return;
        auto source = engine::Resources::Load<engine::Template>(FpsMonitorTemplate);
        monitor = engine::Ref<engine::Entity>(&engine::Instantiate(*source));
    } else if (monitor) {
        engine::Runtime::Destroy(*monitor);
        // Cleared so that the next switch-on makes a new monitor instead of finding the destroyed
        // one.
        monitor = nullptr;
    }
}

void ConsoleMethodHelper::InitAd() {
    JX::Shell::AdsManager::Initialize();
}

void ConsoleMethodHelper::BuyAllFurniture() {
    Record();
    Inventory::InventoryManager::SimulateGetAllFurniture();
}

void ConsoleMethodHelper::BuyPack(const std::string& pack) {
    Record();
    Shop::ShopPurchaseManager::BuyPack(pack);
}

// The page lives in the main UI, which the playable scenes have.
void ConsoleMethodHelper::FakeDailyReward() {
    Record();
    // The page needs a main UI as well as a record, so this is checked before the call and gets
    // its own message.
    if (!JX::Shell::MainUI::HasInstance()) throw std::runtime_error("this scene has no main UI");
    JX::Shell::MainUI::ShowDailyReward(true);
}

// Every call sets all three switches, so one that should stay as it is must be passed with its
// present value.
void ConsoleMethodHelper::SetGetTime(bool useIPV4, bool useNTP, bool useHttps) {
    JX::Shell::InternetTimeSwitches::UseIPV4ForNTP = useIPV4;
    JX::Shell::InternetTimeSwitches::UseNTP = useNTP;
    JX::Shell::InternetTimeSwitches::UseHttps = useHttps;
}

void ConsoleMethodHelper::SetFontWidth(int width) {
    JX::Shell::LocalizationLut::Instance().SetFontSpacingOffset(width);
}

void ConsoleMethodHelper::DeleteStoredPrefKey(const std::string& key) {
    JX::Shell::StoredPrefs::Store().DeleteKey(key);
}

void ConsoleMethodHelper::CleanRedDot() {
    // The flags are cleared on the record's own rows, by reference, and before the message, so
    // that listeners can redraw the badges from the new values.
    for (auto& row : Record().UserInventoryPackData.InventoryData)
        row.IsNew = false;
    UIMessageCenter::Instance().Send(UIMessageCenter::UpdateNotificationBadgeUI);
}

void ConsoleMethodHelper::LogGeneralData() {
    Record();
    GeneralDataManager::LogSaveData();
}

// Saves fail from here on, so that the next start finds no database and begins afresh; the tester is told.
void ConsoleMethodHelper::ResetUserDB() {
    QV::Brel::Core::Database::BrelNSS::DeleteUserSaveData();
    engine::Log::Warning("The user database is deleted: nothing is saved until the game starts again.");
}

// PlantNames returns a copy, so the loop does not walk the table itself. The logged count is the
// number of plants in the table, not of seeds that were new to the player.
void ConsoleMethodHelper::BuyAllPlantSeeds() {
    Record();
    std::vector<std::string> names = Farm::PlantLut::Instance().PlantNames();
    for (const std::string& name : names)
        Inventory::InventoryManager::AddSeed(name, true);
    JX::FromBrel::Utils::Lg::Log(fmt::format("get all seeds count ={0}", names.size()));
}

// Walks the plant names as BuyAllPlantSeeds does, but adds to the collection instead of the
// inventory; each plant gets the same arguments, and the logged count is again the size of the
// table.
void ConsoleMethodHelper::FinishAllPlantCollection() {
    Record();
    std::vector<std::string> names = Farm::PlantLut::Instance().PlantNames();
    for (const std::string& name : names)
        Farm::CollectionManager::Instance().AddPlantCollection(name, true, 30);
    JX::FromBrel::Utils::Lg::Log(fmt::format("get all seeds count ={0}", names.size()));
}

// Outside the farm, or with no plot chosen, there is no plot to change; the tester is told so.
void ConsoleMethodHelper::IncreaseHarvestLevel() {
    Farm::PlantLand* plot = Farm::FarmManager::StaticSelectedPlantLand();
    if (!plot) throw std::runtime_error("no plot is selected; tap a planted plot on the farm first");
    Farm::PlantLand::LandData* data = plot->GetLandData();
    // An unselected plot and an empty one are told apart because the tester has to act
    // differently: select a plot, or plant something in it.
    if (!data) throw std::runtime_error("the selected plot has nothing planted");
    // The grade is worked out from health at harvest, so raising health is enough: 1.0 is at least
    // 0.8, which GetHarvestLevel maps to S, and strictly above it, which IsGoldenQuality asks for.
    // Later one-second steps can change the value again.
    data->Health = 1.0f;
}

} // namespace MyGame::QA
