/*
 * Builds analytics events from typed parameters and measures play sessions. The Record_ methods go
 * through Send, which turns parameter enumerators into names, and then through
 * RecordEventInternal, which checks the services, logs an echo and passes the event on. Init
 * subscribes to pause messages and starts a session; a pause ends it and a resume starts the next.
 * The wallet is read at both ends, so the end event can report the change. All state is static and
 * shared by every caller.
 */
#include "shell/services/analytics/MyAnalyticsManager.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/locale/Localization.h"
#include "engine/services/GameServices.h"
#include "scene/app/CoreMessageCenter.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/analytics/Session.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

namespace {

// Constructing a std::string from a null pointer is undefined, so a value without a name becomes
// an empty string.
template <class E>
std::string NameOf(E value) {
    const char* name = engine::EnumToName(value);
    return name ? name : std::string();
}

// A Value holds either text or an int, so once the text test fails the int alternative is the one
// present.
std::string Text(const MyAnalyticsManager::Value& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<int>(value));
}

services::ServiceValue ToService(const MyAnalyticsManager::Value& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return services::ServiceValue(*text);
    return services::ServiceValue(std::get<int>(value));
}

std::string SelectedLanguage() {
    return engine::Languages::Installed() ? engine::Languages::Active().Current() : std::string();
}

// Calling an empty std::function throws, so until ReadWallet is set the wallet counts as zero
// coins and coupons.
MyAnalyticsManager::Wallet CurrentWallet() {
    return MyAnalyticsManager::ReadWallet ? MyAnalyticsManager::ReadWallet() : MyAnalyticsManager::Wallet{};
}

} // namespace

void MyAnalyticsManager::Init() {
    // Init may run again: the receiver is added once, while the session start below happens every
    // time.
    if (!_listensToPause) {
        QV::Brel::Core::CoreMessageCenter::Instance().AddReceiver(QV::Brel::Core::CoreMessageCenter::AppPause,
                                                                  &MyAnalyticsManager::HandleAppPause);
        _listensToPause = true;
    }
    SessionStart();
}

void MyAnalyticsManager::Send(AnalyticsEvents eventName, const Parameters& parameters) {
    std::vector<std::pair<std::string, Value>> named;
    named.reserve(parameters.size());
    for (const auto& [parameter, value] : parameters)
        named.emplace_back(NameOf(parameter), value);
    RecordEventInternal(eventName, named);
}

void MyAnalyticsManager::RecordEvent(AnalyticsEvents eventName,
                                     const std::vector<std::pair<std::string, Value>>& parameters) {
    RecordEventInternal(eventName, parameters);
}

void MyAnalyticsManager::RecordEventInternal(AnalyticsEvents eventName,
                                             const std::vector<std::pair<std::string, Value>>& parameters) {
    // Dropped events are neither queued nor echoed, so a missing log line can mean that the
    // services were not ready.
    if (services::GameServices::State() != services::ServicesState::Initialized) return;
    std::string name = NameOf(eventName);
    // The <null> marker is only for the log; the backend receives the empty name itself.
    std::string echo = fmt::format("<color={}>Event ▶</color> {} ", LogColor, name.empty() ? "<null>" : name);
    std::map<std::string, services::ServiceValue> values;
    for (const auto& [key, value] : parameters) {
        // A price_amount of 30 adds "<br> - price_amount=30 " to the echo.
        echo += "<br> - " + (key.empty() ? std::string("<null>") : key) + "=" + Text(value) + " ";
        // A repeated key keeps its last value here, while the echo shows each occurrence. The map
        // also sorts by key, whereas the echo keeps the caller's order.
        values[key] = ToService(value);
    }
    GameLogger::Log(ClassName, echo);
    // Both are moved from, so the echo has to be built before this call.
    services::GameServices::Events().RecordEvent(std::move(name), std::move(values));
}

void MyAnalyticsManager::Record_SyncInternetTime(const std::string& result, int seconds,
                                                 const std::string& googleUmpInfo) {
    Send(AnalyticsEvents::GameStartRunner, {{AnalyticsParameter::result, result},
                                            {AnalyticsParameter::time_cost, seconds},
                                            {AnalyticsParameter::google_ump_info, googleUmpInfo}});
}

void MyAnalyticsManager::Record_User_Currency_Consumption(const MyGame::Wallet::PriceUnit& priceUnit,
                                                          const std::string& reason) {
    Send(AnalyticsEvents::User_Currency_Consumption, {{AnalyticsParameter::price_type, NameOf(priceUnit.PriceType)},
                                                      {AnalyticsParameter::price_amount, priceUnit.Price},
                                                      {AnalyticsParameter::consume_reason, reason}});
}

void MyAnalyticsManager::Record_PurchaseInShop(const MyGame::Wallet::PriceUnit& priceUnit, const std::string& itemId,
                                               const std::string& shopType) {
    Send(AnalyticsEvents::PurchaseInShop, {{AnalyticsParameter::shop_item_id, itemId},
                                           {AnalyticsParameter::price_type, NameOf(priceUnit.PriceType)},
                                           {AnalyticsParameter::price_amount, priceUnit.Price},
                                           {AnalyticsParameter::shop_type, shopType}});
}

void MyAnalyticsManager::Record_UI_Enter(UIModule uiModule) {
    Send(AnalyticsEvents::UI_Enter, {{AnalyticsParameter::ui_module, NameOf(uiModule)},
                                     {AnalyticsParameter::from_scene, engine::SceneManager::Active().Name()}});
}

void MyAnalyticsManager::Record_ClaimDailySeed(const std::string& seedId) {
    Send(AnalyticsEvents::ClaimDailySeed, {{AnalyticsParameter::seed_id, seedId}});
}

void MyAnalyticsManager::Record_Farm_Harvest(const std::string& plantName, MyGame::Farm::HarvestLevel harvestLevel) {
    Send(AnalyticsEvents::Farm_Harvest,
         {{AnalyticsParameter::plant_name, plantName}, {AnalyticsParameter::harvest_level, NameOf(harvestLevel)}});
}

void MyAnalyticsManager::Record_Want_To_Play_Ad(AdsType adsType, const std::string& reason) {
    Send(AnalyticsEvents::Want_To_Play_Ad,
         {{AnalyticsParameter::ads_type, NameOf(adsType)}, {AnalyticsParameter::show_reason, reason}});
}

void MyAnalyticsManager::Record_MissingFurniture(const std::string& resourcePath) {
    Send(AnalyticsEvents::FurniturePathNotFound, {{AnalyticsParameter::furniture_path, resourcePath}});
}

// Integer division drops the fraction: 12.9 seconds are reported as 12.
int MyAnalyticsManager::TimespanBeforeEnterHome() {
    if (!BeforeFirstTimeEnterHome) return 0;
    return static_cast<int>(BeforeFirstTimeEnterHome->Ticks() / engine::TimeSpan::TicksPerSecond);
}

// Reads the _end amounts that SessionEnd stores, so calling it without SessionEnd reports the
// amounts of an earlier end, or zeros.
void MyAnalyticsManager::Record_SessionEnd() {
    Send(AnalyticsEvents::User_SessionEnd,
         {{AnalyticsParameter::session_end_coin_amount, _endCoins},
          {AnalyticsParameter::session_end_coupon_amount, _endCoupons},
          {AnalyticsParameter::session_coin_change, _endCoins - _startCoins},
          {AnalyticsParameter::session_coupon_change, _endCoupons - _startCoupons},
          {AnalyticsParameter::watered_land_count, static_cast<int>(WateredLand.size())},
          {AnalyticsParameter::timespan_before_enter_home, TimespanBeforeEnterHome()}});
}

void MyAnalyticsManager::Record_User_First_SessionEnd() {
    Send(AnalyticsEvents::User_First_SessionEnd, {{AnalyticsParameter::user_age, StarterRunnerAnalytics::UserAge},
                                                  {AnalyticsParameter::user_language, SelectedLanguage()}});
}

// Replaces the starting amounts on every start, also when a short session's object is still in
// use.
void MyAnalyticsManager::SessionStart() {
    Wallet wallet = CurrentWallet();
    _startCoins = wallet.Coins;
    _startCoupons = wallet.AdCoupons;
    Session::Instance().SessionStart();
}

// The order matters: the closing wallet is stored before any event is sent, and the session is
// ended before its time is read.
void MyAnalyticsManager::SessionEnd() {
    Wallet wallet = CurrentWallet();
    _endCoins = wallet.Coins;
    _endCoupons = wallet.AdCoupons;
    Session& session = Session::Instance();
    session.SessionEnd();
    // Set before the length check, so short sessions leave their length in the crash metadata too.
    services::GameServices::Crash().SetUserMetadata("Session Length",
                                                    fmt::format("{0}", session.SessionTime().TotalMinutes()));
    // Independent of the length check below, so a first session of 10 seconds still sends its
    // event.
    if (Session::IsFirstSession()) {
        Session::SaveFirstSessionStartTime();
        Record_User_First_SessionEnd();
    }
    // Strictly greater: exactly 60 seconds is too short, 61 is sent. After the singleton is
    // destroyed, `session` must not be used again.
    if (session.SessionTime() > SessionDuration) {
        Record_SessionEnd();
        // The next start makes a fresh session with no time.
        Session::DestroySingleton();
    } else {
        // The session object is kept here, so the next SessionStart is called on the same one.
        GameLogger::Log(ClassName, fmt::format("Session too short {0} seconds", session.SessionTime().TotalSeconds()));
    }
}

// ReadWallet and the Session singleton are left as they are. Clearing the flag together with
// removing the receiver lets the next Init subscribe again.
void MyAnalyticsManager::ResetForNewProcess() {
    if (_listensToPause)
        QV::Brel::Core::CoreMessageCenter::Instance().RemoveReceiver(QV::Brel::Core::CoreMessageCenter::AppPause,
                                                                     &MyAnalyticsManager::HandleAppPause);
    _listensToPause = false;
    WateredLand.clear();
    BeforeFirstTimeEnterHome.reset();
    _startCoins = _startCoupons = _endCoins = _endCoupons = 0;
}

// Has to stay the same function in AddReceiver and RemoveReceiver, since its address is what both
// are given.
void MyAnalyticsManager::HandleAppPause(bool pause) {
    if (pause)
        SessionEnd();
    else
        SessionStart();
}

} // namespace JX::Shell
