/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * presses and drags go through FollowPointer, which turns a position on the track into a value and
 * hands it to SetValue. Values set by code, range changes and start-up meet it in Set, which
 * clamps, rounds, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("value", &Slider::_value)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("direction", &Slider::_direction)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("onValueChanged", &Slider::_onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::OnMade() {
    Selectable::OnMade();
    Set(_value, false);
    ShowValue();
}

float Slider::NormalizedValue() const {
    // Equal limits leave no span to divide by, so the slider counts as empty.
    return _max == _min ? 0.0f : Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    Set(_value, true);
}

void Slider::Set(float value, bool notify) {
    // The limits are sorted because a range may run downwards, with its minimum above its maximum;
    // clamping needs them in order.
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    value = Mathf::Clamp(value, lo, hi);
    if (_wholeNumbers) value = Mathf::Round(value);
    // The picture is refreshed even when the value stays, since the range may have changed: a
    // value of 1 fills a 0 to 1 slider but only a tenth of a 0 to 10 one. No event is raised in
    // that case.
    if (value == _value) return ShowValue();
    _value = value;
    // Value and visuals are settled before listeners run, so a listener that reads the slider sees
    // the new state.
    ShowValue();
    if (notify) {
        OnValueChanged.Raise(value);
        _onValueChanged.Invoke();
    }
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    int axis = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = _fill.Get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        // At a normalized value of 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when
        // reversed. The other axis stays fully stretched.
        if (reversed)
            min[axis] = 1.0f - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handle.Get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        // Both anchors meet at one point along the axis, so the handle moves without being
        // stretched by the track.
        min[axis] = max[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    // The span the handle travels: its parent's rectangle, else the fill's, else the slider's own.
    RectTransform* track = nullptr;
    // The dynamic_cast yields null for a missing parent or one that is not a RectTransform, which
    // sends the search on to the next candidate.
    if (RectTransform* handle = _handle.Get()) track = dynamic_cast<RectTransform*>(handle->Parent());
    if (!track)
        if (RectTransform* fill = _fill.Get()) track = dynamic_cast<RectTransform*>(fill->Parent());
    if (!track) track = &Ref<Transform>(&GetTransform()).Cast<RectTransform>();
    std::optional<Vector2> local = data.LocalPosition(*track);
    if (!local) return;
    Rect rect = track->GetRect();
    int axis = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    // On a track starting at -100 and 200 wide, a pointer at 50 gives 0.75; right to left turns
    // that into 0.25, so a range of 0 to 10 yields 2.5. A pointer beyond either end is held at
    // that end.
    float t = rect.Size()[axis] > 0.0f ? Mathf::Clamp01(((*local)[axis] - rect.Min()[axis]) / rect.Size()[axis]) : 0.0f;
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetValue(Mathf::Lerp(_min, _max, t));
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base records the press and its tint first; the value then jumps to the pressed point
    // without waiting for a drag.
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    FollowPointer(data);
}

} // namespace engine

ENGINE_REGISTER(engine::Slider)
