/*
 * Keeps a single deadline in game time and compares it with the clock on every update. Enabling
 * sets it from the first-time range, each raised action sets it from the cooldown range, and the
 * two public methods move it from outside.
 */
#include "framework/helpers/RepeatAction.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"

namespace JX::FromBrel::Utils {

namespace {
float Now() {
    return static_cast<float>(engine::Time::GameTime());
}
} // namespace

void RepeatAction::Describe(engine::Type<RepeatAction>& type) {
    type.Base<engine::Component>()
        .Field("_cooldownRange", &RepeatAction::_cooldownRange)
        .Field("_firstTimeDelayRange", &RepeatAction::_firstTimeDelayRange)
        .Field("_onAction", &RepeatAction::_onAction)
        .Field("_onEnabled", &RepeatAction::_onEnabled)
        .Method("CooldownImmediate", &RepeatAction::CooldownImmediate)
        .Method("CooldownImmediateWithoutAction", &RepeatAction::CooldownImmediateWithoutAction);
}

float RepeatAction::Cooldown() const {
    return engine::Random::Range(_cooldownRange.x, _cooldownRange.y);
}

float RepeatAction::FirstTimeDelay() const {
    return engine::Random::Range(_firstTimeDelayRange.x, _firstTimeDelayRange.y);
}

void RepeatAction::CooldownImmediate() {
    _nextActionTime = 0.0f;
}

void RepeatAction::CooldownImmediateWithoutAction() {
    _nextActionTime = Now() + FirstTimeDelay();
}

void RepeatAction::OnEnable() {
    _onEnabled.Invoke();
    // Set after the event, so a deadline that an _onEnabled listener chose is replaced here.
    _nextActionTime = Now() + FirstTimeDelay();
}

void RepeatAction::OnUpdate() {
    if (Now() > _nextActionTime) {
        _onAction.Invoke();
        // Counted from now, not from the old deadline: due at 12, updated at 14 with a cooldown of
        // 5, the next comes after 19, with no catching up.
        _nextActionTime = Now() + Cooldown();
    }
}

} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::RepeatAction)
