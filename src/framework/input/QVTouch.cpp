/*
 * Fills, clears and prints the record of one finger. Init starts a touch and Reset returns the
 * record to its free state; between them the input component writes the fields directly.
 */
#include "framework/input/QVTouch.h"

#include <fmt/format.h>

namespace QVCommon {

QVTouch::QVTouch(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition,
                 engine::Vector2 deltaPosition, float deltaTime, bool isOverUI, bool isFake) {
    Init(fingerId, touchPhase, touchPosition, deltaPosition, deltaTime, isOverUI, isFake);
}

QVTouch& QVTouch::Init(int fingerId_, engine::TouchPhase touchPhase_, engine::Vector2 touchPosition_,
                       engine::Vector2 deltaPosition_, float deltaTime_, bool isOverUI_, bool isFake_) {
    fingerId = fingerId_;
    touchPhase = touchPhase_;
    touchPosition = touchPosition_;
    deltaPosition = deltaPosition_;
    deltaTime = deltaTime_;
    isOverUI = isOverUI_;
    isFake = isFake_;
    // The start is fixed here and later updates leave it alone, so the distance from it to
    // touchPosition is how far the finger is from where it began.
    startPosition = touchPosition_;
    return *this;
}

void QVTouch::Reset() {
    // The free id keeps a record that is out of use from passing for an engine, simulated or mouse
    // finger.
    fingerId = FreeFingerId;
    touchPhase = engine::TouchPhase::Canceled;
    touchPosition = {};
    deltaPosition = {};
    startPosition = {};
    deltaTime = 0.0f;
    // Needed because Init leaves the receiver alone: a reused record would otherwise carry over
    // the one from its previous finger.
    raycastReceiver.Reset();
    isFake = false;
    isOverUI = false;
}

std::string QVTouch::ToString() const {
    const char* phase = engine::EnumToName(touchPhase);
    // A phase without a name prints as "?" instead of passing a null string to the formatter.
    return fmt::format("finger id : {}\ntouchPhase : {}\ntouchPosition : {}\ndeltaPosition : {}\ndeltaTime : "
                       "{}\nisOverUI : {}\nisFake : {}",
                       fingerId, phase ? phase : "?", touchPosition.ToString(), deltaPosition.ToString(), deltaTime,
                       isOverUI ? "True" : "False", isFake ? "True" : "False");
}

} // namespace QVCommon
