#pragma once

#include "engine/core/Component.h"
#include "engine/core/time/DateTime.h"
#include "engine/tween/Tween.h"
#include "framework/input/QVTouch.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "framework/input/raycast/QVRaycastReceiver.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

/// An analogue clock prop: its hands follow the game clock, or, when it does not track time, they stand still and
/// spin forward an hour a turn while a finger holds the clock.
class BrelClock : public engine::Component, public IInitializeable {
public:
    static void Describe(engine::Type<BrelClock>& type);

    // Seconds for one full turn of the minute hand while held.
    static constexpr float AutoMoveDuration = 1.5f;

    // Reads the game clock, sets the hands and starts listening to the touch receiver.
    void Initialize() override;
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Turns the minute hand forward to the twelve and the hour hand one hour on; nothing while tracking time.
    void MoveArrow();

    engine::DateTime ShownTime() const { return _time; }
    bool IsTouching() const { return _isTouching; }

    bool autoSetup = false;
    // Both turn about their local z axis.
    engine::Ref<engine::Transform> hourHand;
    engine::Ref<engine::Transform> minuteHand;
    engine::Ref<QVCommon::QVRaycastReceiver> touchReceiver;
    // Shows the zone `timeZoneOffset` hours from UTC instead of the device's.
    bool useTimeZoneOffset = false;
    int timeZoneOffset = 0;
    bool tracksTime = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void UpdateHands();
    void HandleTouch(QVCommon::QVRaycastHit hit);
    void HandleTouchUp(QVCommon::QVTouch& touch);

    bool _useTimeScale = false;
    bool _isTouching = false;
    float _timeScale = 1.0f;
    engine::TweenHandle _minuteTween;
    engine::TweenHandle _hourTween;
    engine::DateTime _time;
};

} // namespace QV::Brel::Core
