/*
 * Turns a target time and a current time into one of two displays. OnUpdate calls Tick when the
 * cooldown allows, and Tick subtracts GetNow from GetDataTime, which the subclasses supply; the
 * sign of the result selects the running clock or the new-arrival display. _isCounting remembers
 * the last choice, so the event marks the change and not each due tick. A subclass must take both
 * times from the same clock, or the countdown is off by the zone offset.
 */
#include "farm/shop/RefreshTimeLeftBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "farm/shop/FurnitureShopHelper.h"
#include "farm/shop/SeedShopHelper.h"
#include "framework/helpers/DateTimeExtension.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::Shop {

using engine::DateTime;
using JX::Shell::GameTimeManager;

void RefreshTimeLeftBase::Describe(engine::Type<RefreshTimeLeftBase>& type) {
    type.Field("_refreshButtonAnimator", &RefreshTimeLeftBase::_refreshButtonAnimator)
        .Field("_refreshTimeLeft", &RefreshTimeLeftBase::_refreshTimeLeft)
        .Field("_timer", &RefreshTimeLeftBase::_timer)
        .Field("_newArrived", &RefreshTimeLeftBase::_newArrived);
}

// Until this has run, ToggleRefreshButtonHintActive does nothing, since it requires the flag as
// well as the reference.
void RefreshTimeLeftBase::OnMade() {
    _hasAnimator = static_cast<bool>(_refreshButtonAnimator);
}

void RefreshTimeLeftBase::OnUpdate() {
    if (_coolDown.Tick()) Tick();
}

void RefreshTimeLeftBase::Tick() {
    const engine::TimeSpan left = GetDataTime() - GetNow();
    if (left.Ticks() <= 0) {
        ToggleRefreshButtonHintActive(true);
        if (_timer) _timer->SetActive(false);
        if (_newArrived) _newArrived->SetActive(true);
        // The flag drops before the event, so a handler that calls Tick or IsCounting finds the
        // countdown ended and causes no second raise. It starts out true, so a restock already due
        // at the first Tick raises the event too.
        const bool wasCounting = _isCounting;
        _isCounting = false;
        if (wasCounting) OnRefeshTimeUp.Raise();
        return;
    }
    if (_refreshTimeLeft) _refreshTimeLeft->SetText(QVCommon::TimeSpanExtension::ToGorbClockFormat(left));
    ToggleRefreshButtonHintActive(false);
    if (_timer) _timer->SetActive(true);
    if (_newArrived) _newArrived->SetActive(false);
    _isCounting = true;
}

void RefreshTimeLeftBase::ToggleRefreshButtonHintActive(bool on) {
    if (_hasAnimator && _refreshButtonAnimator) _refreshButtonAnimator->SetBool("Shaking", on);
}

void SeedShopRefreshTime::Describe(engine::Type<SeedShopRefreshTime>& type) {
    type.Base<RefreshTimeLeftBase>();
}
DateTime SeedShopRefreshTime::GetDataTime() const {
    return SeedShopHelper::GetNextTargetRefreshDateTime();
}
DateTime SeedShopRefreshTime::GetNow() const {
    return GameTimeManager::UtcNow();
}

void FurnitureShopRefreshTime::Describe(engine::Type<FurnitureShopRefreshTime>& type) {
    type.Base<RefreshTimeLeftBase>();
}
DateTime FurnitureShopRefreshTime::GetDataTime() const {
    return FurnitureShopHelper::GetNextTargetRefreshDateTime();
}
DateTime FurnitureShopRefreshTime::GetNow() const {
    return GameTimeManager::UtcNow();
}

void DailySeedLeftTime::Describe(engine::Type<DailySeedLeftTime>& type) {
    type.Base<RefreshTimeLeftBase>();
}
// A missing record and an unreadable stamp go opposite ways: the largest date keeps the countdown
// running, while the smallest makes the time left negative and so due at once.
DateTime DailySeedLeftTime::GetDataTime() const {
    const auto& record = JX::Data::GeneralDataManager::Data;
    if (!record) return DateTime::MaxValue();
    const DateTime stamp = QVCommon::DateTimeExtension::ToDateTime(record->UserShopData.LastDailySeedRefreshDateTime);
    // A stamp that does not read is due, as the daily seeds treat it.
    if (stamp == DateTime::MaxValue()) return DateTime::MinValue();
    return Farm::DailyFreeSeedHelper::GetNextTargetRefreshDateTime(stamp);
}
DateTime DailySeedLeftTime::GetNow() const {
    return GameTimeManager::Now();
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::RefreshTimeLeftBase)
ENGINE_REGISTER(MyGame::Shop::SeedShopRefreshTime)
ENGINE_REGISTER(MyGame::Shop::FurnitureShopRefreshTime)
ENGINE_REGISTER(MyGame::Shop::DailySeedLeftTime)
