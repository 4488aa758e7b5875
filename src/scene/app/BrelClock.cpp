/*
 * Turns a clock's hands either from a running time or by touch. Initialize takes the time once
 * from the game clock; when tracking, each update adds the elapsed seconds to that copy and sets
 * both hands again. Otherwise a touch starts a pair of tweens that carry the minute hand to the
 * twelve, and their completion starts the next turn for as long as the touch lasts.
 */
#include "scene/app/BrelClock.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/time/Clock.h"
#include "engine/math/Mathf.h"
#include "framework/input/QVInput.h"
#include "scene/app/AppShellLinks.h"

namespace QV::Brel::Core {

namespace {

void SetLocalZ(engine::Transform& hand, float degrees) {
    engine::Vector3 angles = hand.LocalEulerAngles();
    hand.SetLocalEulerAngles({angles.x, angles.y, degrees});
}

// Whole hours of the device zone's offset from UTC at a moment of the game clock.
int DeviceOffsetHours(engine::DateTime now) {
    const engine::TimeZone& zone = engine::Clock::Zone();
    // The ticks of a UTC and of a local time mean different moments, so the lookup has to match
    // the kind.
    engine::TimeSpan offset =
        now.Kind() == engine::DateTimeKind::Utc ? zone.OffsetAtUtc(now.Ticks()) : zone.OffsetAtLocal(now.Ticks());
    // The cast cuts towards zero, so 5 hours 30 counts as 5.
    return static_cast<int>(offset.TotalHours());
}

} // namespace

void BrelClock::Describe(engine::Type<BrelClock>& type) {
    type.Field("autoSetup", &BrelClock::autoSetup)
        .Field("hourHand", &BrelClock::hourHand)
        .Field("minuteHand", &BrelClock::minuteHand)
        .Field("touchReceiver", &BrelClock::touchReceiver)
        .Field("useTimeZoneOffset", &BrelClock::useTimeZoneOffset)
        .Field("timeZoneOffset", &BrelClock::timeZoneOffset)
        .Field("tracksTime", &BrelClock::tracksTime)
        .Field("_useTimeScale", &BrelClock::_useTimeScale)
        .Field("_timeScale", &BrelClock::_timeScale)
        .Method("Initialize", &BrelClock::Initialize)
        .Method("SetTimeScale", &BrelClock::SetTimeScale)
        .Method("MoveArrow", &BrelClock::MoveArrow);
}

void BrelClock::OnStart() {
    if (autoSetup) Initialize();
}

void BrelClock::Initialize() {
    _time = AppShellLinks::Current().Now();
    // Initialising drops an earlier scale, so SetTimeScale has to come after it.
    _timeScale = 1.0f;
    UpdateHands();
    if (touchReceiver) {
        // A second initialisation must not answer each touch twice.
        touchReceiver->OnTouch.Remove(this, &BrelClock::HandleTouch);
        touchReceiver->OnTouch.Add(this, &BrelClock::HandleTouch);
    }
}

void BrelClock::UpdateHands() {
    int hour = _time.Hour();
    int minute = _time.Minute();
    // Takes off the device's offset and adds the wanted one: from a device at +1 to a zone at +9
    // the hour gains 8.
    if (useTimeZoneOffset) hour += timeZoneOffset - DeviceOffsetHours(AppShellLinks::Current().Now());
    // The hour hand stands on whole hours only; the remainder keeps its sign, as a negative hour turns the other way.
    if (hourHand) SetLocalZ(*hourHand, static_cast<float>(hour % 12) * -30.0f + 360.0f);
    // Clockwise is negative about z, so minute 15 gives 270 degrees.
    if (minuteHand) SetLocalZ(*minuteHand, static_cast<float>(minute) * -6.0f + 360.0f);
}

void BrelClock::OnUpdate() {
    if (!tracksTime) return;
    float seconds = engine::Time::DeltaTime() * (_useTimeScale ? _timeScale : 1.0f);
    _time += engine::TimeSpan::FromSeconds(seconds);
    UpdateHands();
}

void BrelClock::HandleTouch(QVCommon::QVRaycastHit) {
    if (tracksTime) return;
    // Set before the release is heard; the end of each turn reads it to decide whether to go on.
    _isTouching = true;
    MoveArrow();
    QVCommon::QVInput::Instance().OnTouchUp.Add(this, &BrelClock::HandleTouchUp);
}

void BrelClock::HandleTouchUp(QVCommon::QVTouch&) {
    QVCommon::QVInput::Instance().OnTouchUp.Remove(this, &BrelClock::HandleTouchUp);
    _isTouching = false;
}

void BrelClock::MoveArrow() {
    if (tracksTime || !minuteHand || !hourHand) return;
    float minuteAngle = engine::Mathf::Repeat(minuteHand->LocalEulerAngles().z, 360.0f);
    // At the twelve (within the rounding of a stored rotation) a whole turn is left.
    constexpr float AtTwelve = 1e-3f;
    if (minuteAngle < AtTwelve || minuteAngle > 360.0f - AtTwelve) minuteAngle = 360.0f;
    // Keeps the speed constant: from minute 15, 270 degrees are left and take 1.125 seconds.
    float duration = minuteAngle * AutoMoveDuration / 360.0f;

    _minuteTween.Kill();
    _minuteTween = engine::Tween::RotateLocal(*minuteHand, {0.0f, 0.0f, -minuteAngle}, duration)
                       .SetRelative()
                       .SetEase(engine::Ease::Linear);
    _hourTween.Kill();
    _hourTween = engine::Tween::RotateLocal(*hourHand, {0.0f, 0.0f, -30.0f}, duration)
                     .SetRelative()
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this] {
                         // Clears the rounding left by the relative turn, so the next MoveArrow
                         // finds the hand at the twelve and makes a whole turn.
                         if (minuteHand) minuteHand->SetLocalRotation(engine::Quaternion::Identity());
                         if (_isTouching) MoveArrow();
                     });
}

void BrelClock::OnDestroy() {
    _minuteTween.Kill();
    _hourTween.Kill();
    // The shared input would otherwise keep a handler bound to a destroyed clock.
    if (_isTouching) QVCommon::QVInput::Instance().OnTouchUp.Remove(this, &BrelClock::HandleTouchUp);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::BrelClock)
