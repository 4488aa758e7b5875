/*
 * Compares game time with one stored moment; a passing tick re-arms from now, so late ticks shift
 * the schedule.
 */
#include "framework/helpers/CoolDown.h"

#include "engine/core/Time.h"

namespace JX::Common {

void CoolDown::ResetToNextCoolDown() {
    _nextCoolDownTime = engine::Time::GameTime() + _cooldown;
}

bool CoolDown::Tick() {
    double now = engine::Time::GameTime();
    if (now <= _nextCoolDownTime) return false;
    _nextCoolDownTime = now + _cooldown;
    return true;
}

} // namespace JX::Common
