/*
 * Shows a string through a cached layout and answers size and link queries from it. Drawing, hit
 * tests and measuring reach the layout through Sync, which passes on just the inputs that differ
 * from the last ones it saw. A second set of remembered inputs serves LayoutInputChanged, so a
 * Sync made for drawing cannot hide a change from the layout pass.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("style", &Text::_style)
        .Field("visibleCharacters", &Text::_visibleCharacters)
        .Method("SetText", &Text::SetText);
}

void Text::Sync(std::optional<float> width, std::optional<float> height) const {
    std::string source = LayoutSource();
    // An empty first text equals the empty remembered one, so the unset style also counts as a
    // change and makes sure the layout receives its text once. This check must precede the style
    // block, which sets that marker.
    if (_laidText != source || !_laidStyle) {
        _layout.SetText(source);
        _laidText = std::move(source);
    }
    if (!_laidStyle || !(*_laidStyle == _style)) {
        _layout.SetStyle(_style);
        _laidStyle = _style;
    }
    if (_laidWidth != width || _laidHeight != height) {
        _layout.SetBox(width, height);
        _laidWidth = width;
        _laidHeight = height;
    }
    if (_laidVisible != _visibleCharacters) {
        // Any negative count becomes no limit. The remembered count starts at -1 like the setting
        // itself, so an untouched text makes no call here.
        _layout.SetVisibleCharacters(_visibleCharacters < 0 ? std::nullopt : std::optional<int>(_visibleCharacters));
        _laidVisible = _visibleCharacters;
    }
}

const TextLayout& Text::Layout() const {
    Vector2 size = Rect().GetRect().Size();
    Sync(size.x, size.y);
    return _layout;
}

std::optional<std::string> Text::LinkAtWorld(Vector3 world) const {
    std::optional<Vector2> local = Rect().WorldToLocalPoint(world);
    if (!local) return std::nullopt;
    // The type needs its namespace because Rect() names a member function in this class.
    engine::Rect r = Rect().GetRect();
    // Layout space runs from the top left corner, y downwards.
    return Layout().LinkAt({local->x - r.x, r.y + r.height - local->y});
}

void Text::Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const {
    if (LayoutSource().empty()) return;
    UiDrawItem item = RectItem(state);
    item.kind = UiDrawItem::Kind::Text;
    // The item refers to this text object instead of copying its string or layout. The cast is
    // needed because Ref takes a non-const pointer while this method is const.
    item.text = Ref<Text>(const_cast<Text*>(this));
    items.push_back(std::move(item));
}

void Text::CalculateLayout(int axis) {
    // Horizontally the text wants its unwrapped width; vertically its height wrapped at the width it was given.
    Sync(Rect().GetRect().width, Rect().GetRect().height);
    _preferred[axis] = axis == 0 ? _layout.PreferredSize().x : _layout.PreferredSize(Rect().GetRect().width).y;
}

bool Text::LayoutInputChanged() {
    // A text that goes inactive reports one change, then none. Clearing the remembered source also
    // makes it report a change when it becomes active again.
    if (!IsActiveAndEnabled()) {
        const bool changed = _inputSource.has_value();
        _inputSource.reset();
        return changed;
    }
    std::string source = LayoutSource();
    // Only source and style count as inputs. A change in visible characters is left out, so
    // revealing text step by step does not ask for a new layout pass.
    if (_inputSource == source && _inputStyle == _style) return false;
    _inputSource = std::move(source);
    _inputStyle = _style;
    return true;
}

bool Text::WantsPointerEvent(PointerEventType type) const {
    return type == PointerEventType::Click && !OnLinkClicked.Empty();
}

void Text::OnPointerClick(PointerEventData& data) {
    // A click that hits no link raises nothing.
    if (auto link = LinkAtWorld(data.worldPosition)) OnLinkClicked.Raise(*link);
}

} // namespace engine

ENGINE_REGISTER(engine::Text)
