/*
 * Runs a choice control whose open list is built from scratch by Show and destroyed by Hide. The
 * blocker, the list and its rows are created under the canvas root, not under the control, and are
 * held through refs. A tap on a row or on the blocker reaches DropdownPick, which sets the value
 * if it has an index and then hides the list. Value changes go through Set, which updates the
 * caption before it notifies.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("caption", &Dropdown::_caption)
        .Field("listSprite", &Dropdown::_listSprite)
        .Field("itemSprite", &Dropdown::_itemSprite)
        .Field("itemHeight", &Dropdown::_itemHeight)
        .Field("itemStyle", &Dropdown::_itemStyle)
        .Field("onValueChanged", &Dropdown::_onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

void Dropdown::OnMade() {
    Selectable::OnMade();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs from the canvas root, so it would stay on screen if the control were disabled
    // without this.
    Hide();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // A value past the end moves to the last option: 4 becomes 2 with three options, and 0 with
    // none. No change event is raised for this.
    if (_value >= static_cast<int>(_options.size())) _value = std::max(0, static_cast<int>(_options.size()) - 1);
    ShowCaption();
}

void Dropdown::Set(int value, bool notify) {
    // The clamp below needs at least one option, as its upper bound would otherwise be -1.
    if (_options.empty()) return;
    value = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (value == _value) return;
    _value = value;
    ShowCaption();
    if (notify) {
        // Value and caption are already updated here, so listeners that read them see the new
        // choice.
        OnValueChanged.Raise(value);
        _onValueChanged.Invoke();
    }
}

void Dropdown::ShowCaption() {
    if (Text* caption = _caption.Get())
        caption->SetText(_value < static_cast<int>(_options.size()) ? _options[_value] : std::string());
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Punch();
    IsShown() ? Hide() : Show();
}

void Dropdown::Show() {
    if (IsShown() || !IsActiveAndEnabled()) return;
    Canvas* canvas = GetComponentInParent<Canvas>().Get();
    if (!canvas) return;
    Entity& root = canvas->GetEntity();
    const TypeInfo* rectType = &Registry::Of<RectTransform>();
    auto& self = Ref<Transform>(&GetTransform()).Cast<RectTransform>();

    // The blocker covers the whole canvas, above everything there; the list lies above the blocker.
    Entity& blocker = Entity::Create("Dropdown Blocker", &root, rectType);
    dynamic_cast<RectTransform&>(blocker.GetTransform()).Stretch();
    // The clear image gives the raycast a graphic to hit without showing anything.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    auto& blockerPick = blocker.AddComponent<DropdownPick>();
    blockerPick.owner = Ref<Dropdown>(this);
    _blocker = Ref<Entity>(&blocker);

    Entity& list = Entity::Create("Dropdown List", &root, rectType);
    auto& listRect = dynamic_cast<RectTransform&>(list.GetTransform());
    Rect own = self.GetRect();
    float height = _itemHeight * static_cast<float>(_options.size());
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({own.width, height});
    // The list's parent is the root, so the root's scale is divided out to match the control's
    // size: 0.03 under a root of 0.015 gives 2. The lower bound avoids dividing by zero.
    listRect.SetLocalScale(self.LossyScale() / std::max(1e-6f, root.GetTransform().LossyScale().x));
    // With the pivot at the list's top centre, this hangs it from the middle of the control's
    // bottom edge.
    listRect.SetPosition(self.TransformPoint({own.x + own.width * 0.5f, own.y, 0.0f}));
    Image& background = list.AddComponent<Image>();
    background.SetSprite(_listSprite);
    background.SetImageType(ImageType::Sliced);
    _list = Ref<Entity>(&list);

    _items.clear();
    for (size_t i = 0; i < _options.size(); ++i) {
        Entity& item = Entity::Create(fmt::format("Item {}", i), &list, rectType);
        auto& itemRect = dynamic_cast<RectTransform&>(item.GetTransform());
        itemRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect.SetPivot({0.5f, 1.0f});
        itemRect.SetSizeDelta({0.0f, _itemHeight});
        // Rows stack downwards from the list's top edge: at a height of 64, the row with index 2
        // sits at -128.
        itemRect.SetAnchoredPosition({0.0f, -_itemHeight * static_cast<float>(i)});
        Image& itemImage = item.AddComponent<Image>();
        itemImage.SetSprite(_itemSprite);
        if (_itemSprite.empty()) itemImage.SetColor(Color::Clear());
        auto& pick = item.AddComponent<DropdownPick>();
        pick.owner = Ref<Dropdown>(this);
        pick.index = static_cast<int>(i);
        Entity& label = Entity::Create("Label", &item, rectType);
        dynamic_cast<RectTransform&>(label.GetTransform()).Stretch();
        Text& text = label.AddComponent<Text>();
        text.SetStyle(_itemStyle);
        text.SetText(_options[i]);
        // Hits pass through the label to the row's image.
        text.SetRaycastTarget(false);
        _items.emplace_back(&item);
    }
}

// May be called when nothing is shown, as OnDisable does: empty refs are skipped.
void Dropdown::Hide() {
    if (Entity* list = _list.Get()) Runtime::Destroy(*list);
    if (Entity* blocker = _blocker.Get()) Runtime::Destroy(*blocker);
    _list.Reset();
    _blocker.Reset();
    _items.clear();
}

void DropdownPick::Describe(Type<DropdownPick>& type) {
    type.Base<Component>();
}

void DropdownPick::OnPointerClick(PointerEventData&) {
    Dropdown* dropdown = owner.Get();
    if (!dropdown) return;
    // Picking the current option raises no event, since Set returns early, but the list still
    // closes.
    if (index >= 0) dropdown->SetValue(index);
    dropdown->Hide();
}

} // namespace engine

ENGINE_REGISTER(engine::Dropdown)
ENGINE_REGISTER(engine::DropdownPick)
