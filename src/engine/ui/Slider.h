/*
 * Declares a selectable control whose value changes through two public setters, one that notifies
 * and one that stays silent, both feeding the private Set. The range, direction and value together
 * decide how the fill and handle are anchored.
 */
#pragma once

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// The first-named side is where the minimum lies; the value grows towards the other.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr auto Describe(SliderDirection) {
    using E = EnumName<SliderDirection>;
    return std::array{E{SliderDirection::LeftToRight, "LeftToRight"}, E{SliderDirection::RightToLeft, "RightToLeft"},
                      E{SliderDirection::BottomToTop, "BottomToTop"}, E{SliderDirection::TopToBottom, "TopToBottom"}};
}

/// A value between a minimum and a maximum, set by pressing or dragging along the control; a fill rectangle and a
/// handle show it.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    // Moves the fill and handle as SetValue does, but raises neither event.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    // Fits the current value into the new range and notifies if that changes it.
    void SetRange(float min, float max);
    // The current value is not rounded here; rounding happens at the next Set.
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    void SetDirection(SliderDirection direction) { _direction = direction; }
    void SetFill(Ref<RectTransform> fill) { _fill = fill; }

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void OnMade() override;
    void Set(float value, bool notify);
    void ShowValue();
    void FollowPointer(const PointerEventData& data);

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    // Invoked after OnValueChanged, and without the value as an argument.
    PersistentCallList _onValueChanged;
};

} // namespace engine
