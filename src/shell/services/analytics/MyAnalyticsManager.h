#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/time/TimeSpan.h"
#include "farm/records/HarvestLevel.h"
#include "farm/records/PriceUnit.h"
#include "shell/services/ads/AdsType.h"
#include "shell/services/analytics/AnalyticsEvents.h"

namespace JX::Shell {

/// The one way the game reports analytics: each record names its event and parameters, echoes them to the log
/// and hands them to the backend, and drops them while the services are not initialised. It also keeps the play
/// sessions, which start with the game modules and on resume and end on pause.
class MyAnalyticsManager {
public:
    static constexpr std::string_view ClassName = "MyAnalyticsManager";
    static constexpr std::string_view LogColor = "#FFA500";
    // Sessions must be longer than this to be sent.
    static constexpr engine::TimeSpan SessionDuration = engine::TimeSpan(60 * engine::TimeSpan::TicksPerSecond);

    // A parameter's value: text or a whole number.
    using Value = std::variant<std::string, int>;
    using Parameters = std::vector<std::pair<AnalyticsParameter, Value>>;

    // Coins and ad coupons of the player record; read at every session start and end.
    struct Wallet {
        int Coins = 0;
        int AdCoupons = 0;
    };
    // Where the record's wallet is read; the player data manager sets it once it holds a record.
    static inline std::function<Wallet()> ReadWallet;

    // Every land plot watered since the application started, by id; never cleared.
    static inline std::map<std::string, float> WateredLand;
    // From the application's start to the player's first move from the farm to the home in this run.
    static inline std::optional<engine::TimeSpan> BeforeFirstTimeEnterHome;

    // Hears the application's pauses and starts the first session.
    static void Init();

    static void Record_SyncInternetTime(const std::string& result, int seconds, const std::string& googleUmpInfo);
    static void Record_User_Currency_Consumption(const MyGame::Wallet::PriceUnit& priceUnit, const std::string& reason);
    static void Record_PurchaseInShop(const MyGame::Wallet::PriceUnit& priceUnit, const std::string& itemId,
                                      const std::string& shopType);
    static void Record_UI_Enter(UIModule uiModule);
    static void Record_ClaimDailySeed(const std::string& seedId);
    static void Record_Farm_Harvest(const std::string& plantName, MyGame::Farm::HarvestLevel harvestLevel);
    static void Record_Want_To_Play_Ad(AdsType adsType, const std::string& reason);
    static void Record_MissingFurniture(const std::string& resourcePath);
    static void Record_SessionEnd();
    static void Record_User_First_SessionEnd();
    // An event by name with parameters already keyed by name.
    static void RecordEvent(AnalyticsEvents eventName, const std::vector<std::pair<std::string, Value>>& parameters);

    static void SessionStart();
    static void SessionEnd();
    static void HandleAppPause(bool pause);

    // Back to a fresh process: no session counts, no watered plots, no pause handler.
    static void ResetForNewProcess();

    // The whole seconds of BeforeFirstTimeEnterHome; 0 without a value.
    static int TimespanBeforeEnterHome();

private:
    static void Send(AnalyticsEvents eventName, const Parameters& parameters);
    static void RecordEventInternal(AnalyticsEvents eventName,
                                    const std::vector<std::pair<std::string, Value>>& parameters);

    static inline int _startCoins = 0;
    static inline int _startCoupons = 0;
    static inline int _endCoins = 0;
    static inline int _endCoupons = 0;
    // One pause handler however often the modules start.
    static inline bool _listensToPause = false;
};

} // namespace JX::Shell
