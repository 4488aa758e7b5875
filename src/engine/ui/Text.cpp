#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("rich", &Text::_rich)
        .Field("wrap", &Text::_wrap)
        .Field("shrinkToFit", &Text::_shrinkToFit)
        .Field("minFontSize", &Text::_minFontSize)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("visibleCharacters", &Text::_visibleCharacters)
        .Method("SetText", &Text::SetText);
}

TextLayoutRequest Text::Request() const {
    return Request(Rect().GetRect().Size());
}

TextLayoutRequest Text::Request(Vector2 box) const {
    TextLayoutRequest request;
    request.text = _text;
    request.fontSize = _fontSize;
    request.rich = _rich;
    request.wrap = _wrap;
    request.box = box;
    request.shrinkToFit = _shrinkToFit;
    request.minFontSize = _minFontSize;
    request.lineSpacing = _lineSpacing;
    request.alignment = _alignment;
    request.visibleCharacters = _visibleCharacters;
    return request;
}

void Text::Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const {
    if (_text.empty()) return;
    UiDrawItem item = RectItem(state);
    item.kind = UiDrawItem::Kind::Text;
    item.text = Ref<Text>(const_cast<Text*>(this));
    items.push_back(std::move(item));
}

void Text::CalculateLayout(int axis) {
    // Horizontally the text wants its unwrapped width; vertically its height wrapped at the width it was given.
    Vector2 box = axis == 0 ? Vector2(0.0f, 0.0f) : Vector2(Rect().GetRect().width, 0.0f);
    TextLayoutRequest request = Request(box);
    request.shrinkToFit = false;
    _preferred[axis] = TextLayouts::Current().Measure(request)[axis];
}

bool Text::WantsPointerEvent(PointerEventType type) const {
    return type == PointerEventType::Click && !OnLinkClicked.Empty();
}

void Text::OnPointerClick(PointerEventData& data) {
    std::optional<Vector2> local = Rect().WorldToLocalPoint(data.worldPosition);
    if (!local) return;
    engine::Rect r = Rect().GetRect();
    if (auto link = TextLayouts::Current().LinkAt(Request(), *local - r.Min())) OnLinkClicked.Raise(*link);
}

} // namespace engine

ENGINE_REGISTER(engine::Text)
