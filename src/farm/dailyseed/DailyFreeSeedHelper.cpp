/*
 * Keeps the day's list of free seeds and records which were claimed. GetDailySeedList is the entry
 * point: it returns the stored list or, when that is due, draws a new one and resets the state to
 * WaitingForClaim. HasSeedToClaim and ConfirmClaimSeed work on that stored state and do not renew
 * it, so the list has to be fetched first for a new day to take effect.
 */
#include "farm/dailyseed/DailyFreeSeedHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "farm/plants/PlantLut.h"
#include "framework/helpers/DateTimeExtension.h"
#include "scene/geometry/BrelUtils.h"
#include "shell/base/TimeUtils.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::Farm {

using Data::DailySeedState;
using engine::DateTime;
using engine::TimeSpan;
using JX::Shell::GameTimeManager;

namespace {
JX::Data::UserShopData* Shop() {
    auto& record = JX::Data::GeneralDataManager::Data;
    return record ? &record->UserShopData : nullptr;
}
} // namespace

std::array<TimeSpan, 1> DailyFreeSeedHelper::RefreshTimes() {
    return {TimeSpan::FromHours(4)};
}

DateTime DailyFreeSeedHelper::GetNextTargetRefreshDateTime(DateTime time) {
    const std::array<TimeSpan, 1> times = RefreshTimes();
    return JX::Shell::TimeUtils::GetClosestUpdateDateTime(time, times);
}

bool DailyFreeSeedHelper::HasPassedRefreshTime() {
    const JX::Data::UserShopData* shop = Shop();
    if (!shop) return false;
    const DateTime stamp = QVCommon::DateTimeExtension::ToDateTime(shop->LastDailySeedRefreshDateTime);
    // An unreadable stamp reads as the last moment there is, after which no 04:00 comes: such a list is due.
    if (stamp == DateTime::MaxValue()) return true;
    return GetNextTargetRefreshDateTime(stamp) < GameTimeManager::Now();
}

std::vector<std::string> DailyFreeSeedHelper::GetDailySeedList() {
    JX::Data::UserShopData* shop = Shop();
    if (!shop) return {};
    // The stored list is kept only when it is both current and really drawn; a record still in its
    // initial state gets a list whatever its stamp says.
    if (!HasPassedRefreshTime() && shop->DailySeedState != DailySeedState::HasNotGeneratedDailySeedYet)
        return shop->DailySeedList;
    // Yesterday's claims must go with yesterday's list, since the number of claims is compared
    // with the size of the list.
    shop->HasClaimedSeeds.clear();
    shop->DailySeedList = GenerateNewDailySeedList();
    shop->LastDailySeedRefreshDateTime = QVCommon::DateTimeExtension::ToFormatString(GameTimeManager::Now());
    shop->DailySeedState = DailySeedState::WaitingForClaim;
    engine::Log::Debug("generate new daily seed list");
    return shop->DailySeedList;
}

// Tells whether the free claim is still open. A list not drawn yet counts as open, because
// fetching it will provide seeds. The first claim moves the state on from WaitingForClaim, so with
// 1 of 3 claimed the answer is already false.
bool DailyFreeSeedHelper::HasSeedToClaim() {
    const JX::Data::UserShopData* shop = Shop();
    if (!shop) return false;
    if (shop->DailySeedState == DailySeedState::HasNotGeneratedDailySeedYet) return true;
    return shop->DailySeedState == DailySeedState::WaitingForClaim &&
           shop->HasClaimedSeeds.size() < shop->DailySeedList.size();
}

bool DailyFreeSeedHelper::ConfirmClaimSeed(const std::string& seedName) {
    JX::Data::UserShopData* shop = Shop();
    if (!shop) return false;
    const std::vector<std::string>& list = shop->DailySeedList;
    if (std::find(list.begin(), list.end(), seedName) == list.end()) return false;
    shop->HasClaimedSeeds.push_back(seedName);
    shop->LastDailySeedClaimDateTime = QVCommon::DateTimeExtension::ToFormatString(GameTimeManager::Now());
    if (shop->DailySeedState != DailySeedState::WaitingForClaim) return true;
    // Of three seeds, the first claim gives 1 against 3 and so SeedClaimed; a list of one seed
    // gives 1 against 1 and goes straight to AllSeedsClaimed.
    shop->DailySeedState = shop->HasClaimedSeeds.size() >= shop->DailySeedList.size() ? DailySeedState::AllSeedsClaimed
                                                                                      : DailySeedState::SeedClaimed;
    return true;
}

std::vector<std::string> DailyFreeSeedHelper::GenerateNewDailySeedList() {
    const std::vector<std::string> names = PlantLut::Instance().PlantNames();
    std::vector<std::string> distinct;
    for (const std::string& name : names)
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end()) distinct.push_back(name);
    // A table of fewer plants than a day's seeds would keep the draw waiting for ever for a new name.
    const size_t wanted = std::min<size_t>(SeedsPerDay, distinct.size());
    std::vector<std::string> chosen;
    // Draws with repeats and drops names already chosen, until enough are found. With 10 names a
    // roll of 703 picks index 3. An empty table makes the wanted count 0, so the loop never runs
    // and the remainder never divides by zero. A name listed twice in the table is twice as easy
    // to hit, but is still chosen only once.
    while (chosen.size() < wanted) {
        const int roll = engine::Random::Range(0, 1000);
        const std::string& name = names[static_cast<size_t>(roll) % names.size()];
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) chosen.push_back(name);
    }
    QV::Brel::Core::BrelUtils::RandomArray(chosen);
    return chosen;
}

} // namespace MyGame::Farm
