/*
 * Names what analytics can report: the events, their parameters and the counted pages.
 * MyAnalyticsManager turns each enumerator into text through the Describe overload of its enum,
 * and that text is what reaches the backend. An enumerator and its entry in the table must
 * therefore be added together. Renaming the string changes the reported name even when the
 * enumerator stays the same.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace JX::Shell {

// Events go out under these names; the last five are kept for the backend's dashboards and sent by nothing.
enum class AnalyticsEvents {
    // Sent by Record_SyncInternetTime, whose name resembles the separate User_SyncInternetTime
    // event below.
    GameStartRunner,
    User_SessionEnd,
    // Goes out from SessionEnd however short that first session was, unlike User_SessionEnd, which
    // needs more than SessionDuration.
    User_First_SessionEnd,
    UI_Enter,
    User_Currency_Consumption,
    PurchaseInShop,
    ClaimDailySeed,
    Farm_Harvest,
    Want_To_Play_Ad,
    FurniturePathNotFound,
    GameStart,
    GameEnd,
    User_SessionStart,
    User_SyncInternetTime,
    On_Get_Ad_Reward,
};
// The array takes its size from the entries, so an enumerator left out still compiles. NameOf then
// yields an empty string if no name is found.
constexpr auto Describe(AnalyticsEvents) {
    using E = engine::EnumName<AnalyticsEvents>;
    using A = AnalyticsEvents;
    return std::array{E{A::GameStartRunner, "GameStartRunner"},
                      E{A::User_SessionEnd, "User_SessionEnd"},
                      E{A::User_First_SessionEnd, "User_First_SessionEnd"},
                      E{A::UI_Enter, "UI_Enter"},
                      E{A::User_Currency_Consumption, "User_Currency_Consumption"},
                      E{A::PurchaseInShop, "PurchaseInShop"},
                      E{A::ClaimDailySeed, "ClaimDailySeed"},
                      E{A::Farm_Harvest, "Farm_Harvest"},
                      E{A::Want_To_Play_Ad, "Want_To_Play_Ad"},
                      E{A::FurniturePathNotFound, "FurniturePathNotFound"},
                      E{A::GameStart, "GameStart"},
                      E{A::GameEnd, "GameEnd"},
                      E{A::User_SessionStart, "User_SessionStart"},
                      E{A::User_SyncInternetTime, "User_SyncInternetTime"},
                      E{A::On_Get_Ad_Reward, "On_Get_Ad_Reward"}};
}

// Parameters go out under these names.
enum class AnalyticsParameter {
    // Name of the scene that is active when the page is entered.
    from_scene,
    price_amount,
    price_type,
    // End minus start, so it is negative after net spending: 120 coins at the start and 90 at the
    // end give -30.
    session_coin_change,
    session_coupon_change,
    session_end_coin_amount,
    session_end_coupon_amount,
    shop_item_id,
    shop_type,
    ads_type,
    show_reason,
    // Whole seconds, and 0 when the player has not yet gone home in this run.
    timespan_before_enter_home,
    ui_module,
    // Number of distinct plots, since WateredLand is keyed by plot id; watering one plot twice
    // counts once.
    watered_land_count,
    consume_reason,
    seed_id,
    plant_name,
    harvest_level,
    furniture_path,
    user_age,
    user_language,
    result,
    // Whole seconds, passed in by the caller of Record_SyncInternetTime.
    time_cost,
    google_ump_info,
    game_module,
    seconds_before_enter_homeScene,
    total_played_time,
};
// These strings become the keys of the event's value map, so two parameters with the same text
// would overwrite each other within one event.
constexpr auto Describe(AnalyticsParameter) {
    using E = engine::EnumName<AnalyticsParameter>;
    using P = AnalyticsParameter;
    return std::array{E{P::from_scene, "from_scene"},
                      E{P::price_amount, "price_amount"},
                      E{P::price_type, "price_type"},
                      E{P::session_coin_change, "session_coin_change"},
                      E{P::session_coupon_change, "session_coupon_change"},
                      E{P::session_end_coin_amount, "session_end_coin_amount"},
                      E{P::session_end_coupon_amount, "session_end_coupon_amount"},
                      E{P::shop_item_id, "shop_item_id"},
                      E{P::shop_type, "shop_type"},
                      E{P::ads_type, "ads_type"},
                      E{P::show_reason, "show_reason"},
                      E{P::timespan_before_enter_home, "timespan_before_enter_home"},
                      E{P::ui_module, "ui_module"},
                      E{P::watered_land_count, "watered_land_count"},
                      E{P::consume_reason, "consume_reason"},
                      E{P::seed_id, "seed_id"},
                      E{P::plant_name, "plant_name"},
                      E{P::harvest_level, "harvest_level"},
                      E{P::furniture_path, "furniture_path"},
                      E{P::user_age, "user_age"},
                      E{P::user_language, "user_language"},
                      E{P::result, "result"},
                      E{P::time_cost, "time_cost"},
                      E{P::google_ump_info, "google_ump_info"},
                      E{P::game_module, "game_module"},
                      E{P::seconds_before_enter_homeScene, "seconds_before_enter_homeScene"},
                      E{P::total_played_time, "total_played_time"}};
}

// The pages whose opening is counted.
enum class UIModule { Shop = 0, SuperPage = 1, SettingPage = 2, CollectionBook = 3, UnlockExtendRoom = 4 };
// Record_UI_Enter reports the page by this name, not by its number.
constexpr auto Describe(UIModule) {
    using E = engine::EnumName<UIModule>;
    return std::array{E{UIModule::Shop, "Shop"}, E{UIModule::SuperPage, "SuperPage"},
                      E{UIModule::SettingPage, "SettingPage"}, E{UIModule::CollectionBook, "CollectionBook"},
                      E{UIModule::UnlockExtendRoom, "UnlockExtendRoom"}};
}

} // namespace JX::Shell
