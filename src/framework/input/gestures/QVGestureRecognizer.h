#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace QVCommon {

class QVGesture;
class QVTouch;

/// Feeds the touch events of the input component to every registered gesture, in list order.
class QVGestureRecognizer {
public:
    static constexpr float inchesToCentimeters = 2.54f;

    // The list; its first use starts listening to the input component.
    static std::vector<std::shared_ptr<QVGesture>>& Gestures();
    // A gesture lives as long as the list holds it; one may stand twice.
    static void AddGesture(std::shared_ptr<QVGesture> gesture);
    // The first occurrence.
    static void RemoveGesture(const QVGesture* gesture);
    static void RemoveAllGestures();

    static void OnTouchDown(QVTouch& touch);
    static void OnTouching(QVTouch& touch);
    static void OnTouchUp(QVTouch& touch);

    // Screen pixels in one centimetre, from the density; 160 dots per inch when the device reports none.
    static float ScreenPixelsPerCm();
    static float ScreenPixelsToCM(float pixelDistance);

private:
    static inline bool initialized = false;
    static inline engine::ObjectId _source;
};

} // namespace QVCommon
