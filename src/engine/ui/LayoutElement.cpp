/*
 * Connects single components to the layout: fixed size offers, a rectangle fitted to its own
 * contents and one fitted to the screen's safe area. The change checks here flatten a component's
 * settings into floats, which NumbersChanged compares with those of the previous check. Each
 * SetLayout is called per axis and writes only the component's own rectangle.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Base<Component>()
        .Field("min", &LayoutElement::_min)
        .Field("preferred", &LayoutElement::_preferred)
        .Field("flexible", &LayoutElement::_flexible)
        .Field("priority", &LayoutElement::_priority)
        .Field("ignoreLayout", &LayoutElement::_ignoreLayout);
}

// An inactive element reports a lone 0 whatever its settings, so edits made meanwhile cause no
// layout; the leading 1 makes switching it on or off count as a change.
bool LayoutElement::LayoutInputChanged() {
    if (!IsActiveAndEnabled()) return NumbersChanged({0.0f});
    return NumbersChanged({1.0f, _min.x, _min.y, _preferred.x, _preferred.y, _flexible.x, _flexible.y,
                           static_cast<float>(_priority), _ignoreLayout ? 1.0f : 0.0f});
}

bool ContentSizeFitter::LayoutInputChanged() {
    if (!IsActiveAndEnabled()) return NumbersChanged({0.0f});
    return NumbersChanged({1.0f, static_cast<float>(_horizontal), static_cast<float>(_vertical)});
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::_horizontal)
        .Field("verticalFit", &ContentSizeFitter::_vertical);
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::Unconstrained) return;
    auto& rect = Ref<Transform>(&GetTransform()).Cast<RectTransform>();
    // With no active source on the entity the sizes are all 0, and the rectangle shrinks to
    // nothing along this axis.
    LayoutSizes sizes = LayoutSizes::Of(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                   mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void SafeArea::Describe(Type<SafeArea>& type) {
    type.Base<Component>();
}

void SafeArea::SetLayout(int axis) {
    // The horizontal call sets both axes, so the vertical one has nothing left to do.
    if (axis != 0) return;
    float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    if (width <= 0.0f || height <= 0.0f) return;
    Rect area = Screen::SafeArea();
    auto& rect = Ref<Transform>(&GetTransform()).Cast<RectTransform>();
    // Anchors in fractions of the screen: the canvas rectangle spans the whole screen.
    rect.SetAnchors({area.x / width, area.y / height},
                    {(area.x + area.width) / width, (area.y + area.height) / height});
    // Zero offsets make the rectangle coincide with its anchors: on a screen 1000 wide, an area at
    // x 50 with width 900 spans 0.05 to 0.95.
    rect.SetAnchoredPosition(Vector2::Zero());
    rect.SetSizeDelta(Vector2::Zero());
}

} // namespace engine

ENGINE_REGISTER(engine::LayoutElement)
ENGINE_REGISTER(engine::ContentSizeFitter)
ENGINE_REGISTER(engine::SafeArea)
