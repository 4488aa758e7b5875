/*
 * Drives the state changes the gestures share and keeps their lists of tracked touches.
 */
#include "framework/input/gestures/QVGesture.h"

#include <algorithm>

namespace QVCommon {

void QVGesture::SetState(QVGestureState newState) {
    // Stored before the calls below because Reset sets Idle: FailedOrEnded is only passed through,
    // while the recognised states remain during and after TriggerEvent unless a handler changes
    // them.
    state = newState;
    if (newState == QVGestureState::FailedOrEnded)
        Reset();
    else if (newState == QVGestureState::RecognizedAndStillRecognizing || newState == QVGestureState::Recognized)
        TriggerEvent();
}

bool QVGesture::IsTracked(const QVTouch& touch) const {
    return std::find(trackedTouches.begin(), trackedTouches.end(), &touch) != trackedTouches.end();
}

void QVGesture::Untrack(const QVTouch& touch) {
    auto found = std::find(trackedTouches.begin(), trackedTouches.end(), &touch);
    if (found != trackedTouches.end()) trackedTouches.erase(found);
}

} // namespace QVCommon
