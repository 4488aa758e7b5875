#pragma once

#include <climits>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace QVCommon {

class QVRaycastReceiver;

/// One tracked finger, pooled by the input component and reused for later fingers once its touch has ended.
class QVTouch {
public:
    static constexpr int FreeFingerId = INT_MIN;

    QVTouch() = default;
    QVTouch(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition, engine::Vector2 deltaPosition,
            float deltaTime, bool isOverUI, bool isFake);

    // Refills an existing record; the receiver it began on stays.
    QVTouch& Init(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition,
                  engine::Vector2 deltaPosition, float deltaTime, bool isOverUI, bool isFake);
    void Reset();
    std::string ToString() const;

    // The engine's finger id; -2 to -5 for simulated fingers, -1 for the mouse, FreeFingerId while pooled.
    int fingerId = FreeFingerId;
    engine::TouchPhase touchPhase = engine::TouchPhase::Began;
    // Screen pixels as the engine reports them.
    engine::Vector2 touchPosition;
    // This update's position minus the previous one; zero in the first frame.
    engine::Vector2 deltaPosition;
    // Seconds: the frame time at the last update.
    float deltaTime = 0.0f;
    bool isFake = false;
    bool isOverUI = false;
    // The receiver hit when the touch began.
    engine::Ref<QVRaycastReceiver> raycastReceiver;
    engine::Vector2 startPosition;
};

} // namespace QVCommon
