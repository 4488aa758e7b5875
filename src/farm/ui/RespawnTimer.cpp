/*
 * Runs a cool-down against UTC time. Reset sets the target to now plus the configured span, and
 * OnUpdate raises OnRespawn once that target has passed. The queries compare the target with the
 * current clock, so no time is counted between updates. The target starts at MinValue, so a timer
 * that is on and was given no target raises OnRespawn on its first update.
 */
#include "farm/ui/RespawnTimer.h"

#include "engine/core/Entity.h"
#include "engine/graph/GraphEvents.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "shell/clock/time/GameTimeManager.h"

namespace InGame::Core::Timer {

void RespawnTimer::Describe(engine::Type<RespawnTimer>& type) {
    type.Base<engine::Component>()
        .Field("_coolDownTimeSpan", &RespawnTimer::_coolDownTimeSpan)
        .Field("_isOn", &RespawnTimer::_isOn)
        .Method("Reset", &RespawnTimer::Reset);
}

engine::TimeSpan RespawnTimer::GetCoolDownTimeSpan() {
    // MinValue marks a span not built yet; once built, later changes to _coolDownTimeSpan have no
    // effect.
    if (_coolDown == engine::TimeSpan::MinValue())
        _coolDown =
            QVCommon::TimeSpanExtension::ToTimeSpan(_coolDownTimeSpan[0], _coolDownTimeSpan[1], _coolDownTimeSpan[2]);
    return _coolDown;
}

bool RespawnTimer::IsCoolingDown() const {
    return JX::Shell::GameTimeManager::UtcNow() < _targetRespawnTime;
}

engine::TimeSpan RespawnTimer::LeftTimeSpan() const {
    if (!IsCoolingDown()) return engine::TimeSpan();
    return _targetRespawnTime - JX::Shell::GameTimeManager::UtcNow();
}

float RespawnTimer::Progress() {
    double total = GetCoolDownTimeSpan().TotalSeconds();
    // A zero cool-down is never cooling down: nothing is left of it.
    if (total <= 0.0) return 0.0f;
    // With a 60 second cool-down and 15 seconds left this gives 0.25.
    return static_cast<float>(LeftTimeSpan().TotalSeconds() / total);
}

void RespawnTimer::Reset() {
    // State and target are set before the events, so a listener already sees the timer running.
    _isOn = true;
    _hasNotified = false;
    _targetRespawnTime = JX::Shell::GameTimeManager::UtcNow() + GetCoolDownTimeSpan();
    OnReset.Raise();
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&GetEntity()), "OnReset");
}

void RespawnTimer::OnUpdate() {
    if (!_isOn || IsCoolingDown() || _hasNotified) return;
    // Marked before the listeners hear it, so one that resets the timer re-arms it for good.
    _hasNotified = true;
    OnRespawn.Raise();
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&GetEntity()), "OnRespawn");
}

} // namespace InGame::Core::Timer

ENGINE_REGISTER(InGame::Core::Timer::RespawnTimer)
