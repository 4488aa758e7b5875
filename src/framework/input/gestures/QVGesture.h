#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace QVCommon {

class QVTouch;

enum class QVGestureState { Idle = 0, Began = 1, FailedOrEnded = 2, RecognizedAndStillRecognizing = 3, Recognized = 4 };

/// Base of the gestures: a small state machine over the touches it tracks, fed by the gesture hub.
class QVGesture {
public:
    virtual ~QVGesture() = default;

    virtual void TouchDown(QVTouch& touch) = 0;
    virtual void Touching(QVTouch& touch) = 0;
    virtual void TouchUp(QVTouch& touch) = 0;
    virtual void TriggerEvent() = 0;
    virtual void Reset() { state = QVGestureState::Idle; }

    // Failing or ending resets the gesture; recognising raises its event.
    void SetState(QVGestureState newState);

    // Compared by address: the input component reuses a record for a later finger once its touch has ended.
    std::vector<QVTouch*> trackedTouches;
    QVGestureState state = QVGestureState::Idle;

protected:
    bool IsTracked(const QVTouch& touch) const;
    void Untrack(const QVTouch& touch);
    bool IsRecognized() const {
        return state == QVGestureState::RecognizedAndStillRecognizing || state == QVGestureState::Recognized;
    }
};

} // namespace QVCommon
