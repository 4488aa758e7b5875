#include "framework/input/gestures/QVGestureRecognizer.h"

#include <algorithm>

#include "engine/host/Screen.h"
#include "framework/input/QVInput.h"
#include "framework/input/gestures/QVGesture.h"

namespace QVCommon {

namespace {
std::vector<std::shared_ptr<QVGesture>>& List() {
    static std::vector<std::shared_ptr<QVGesture>> gestures;
    return gestures;
}

// Each gesture in list order, over the list as it stood: one that a handler adds waits for the next touch event, one
// that it removes is not called.
template <class F>
void EachGesture(F&& visit) {
    std::vector<std::shared_ptr<QVGesture>> gestures = List();
    for (const std::shared_ptr<QVGesture>& gesture : gestures)
        if (std::find(List().begin(), List().end(), gesture) != List().end()) visit(*gesture);
}
} // namespace

std::vector<std::shared_ptr<QVGesture>>& QVGestureRecognizer::Gestures() {
    // The input component lives for the whole run; a fresh one (after a runtime reset) is listened to anew.
    if (!initialized || !engine::FindObject(_source)) {
        initialized = true;
        QVInput& input = QVInput::Instance();
        _source = input.Id();
        input.OnTouchDown.Add(nullptr, [](QVTouch& touch) { QVGestureRecognizer::OnTouchDown(touch); });
        input.OnTouching.Add(nullptr, [](QVTouch& touch) { QVGestureRecognizer::OnTouching(touch); });
        input.OnTouchUp.Add(nullptr, [](QVTouch& touch) { QVGestureRecognizer::OnTouchUp(touch); });
    }
    return List();
}

void QVGestureRecognizer::AddGesture(std::shared_ptr<QVGesture> gesture) {
    if (gesture) Gestures().push_back(std::move(gesture));
}

void QVGestureRecognizer::RemoveGesture(const QVGesture* gesture) {
    auto& gestures = Gestures();
    auto found = std::find_if(gestures.begin(), gestures.end(), [&](const auto& g) { return g.get() == gesture; });
    if (found != gestures.end()) gestures.erase(found);
}

void QVGestureRecognizer::RemoveAllGestures() {
    Gestures().clear();
}

void QVGestureRecognizer::OnTouchDown(QVTouch& touch) {
    EachGesture([&](QVGesture& gesture) { gesture.TouchDown(touch); });
}

void QVGestureRecognizer::OnTouching(QVTouch& touch) {
    EachGesture([&](QVGesture& gesture) { gesture.Touching(touch); });
}

void QVGestureRecognizer::OnTouchUp(QVTouch& touch) {
    EachGesture([&](QVGesture& gesture) { gesture.TouchUp(touch); });
}

float QVGestureRecognizer::ScreenPixelsPerCm() {
    float dpi = engine::Screen::Dpi();
    if (dpi == 0.0f) dpi = 160.0f;
    return dpi / inchesToCentimeters;
}

float QVGestureRecognizer::ScreenPixelsToCM(float pixelDistance) {
    return pixelDistance / ScreenPixelsPerCm();
}

} // namespace QVCommon
