#pragma once

#include <string>
#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// A choice among options: tapping opens a list below the control, over a screen-wide blocker that closes it when
/// tapped; picking an option closes the list and shows the option in the caption.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void SetItemHeight(float height) { _itemHeight = height; }

    void Show();
    void Hide();
    bool IsShown() const { return static_cast<bool>(_list); }
    // The list's option rows while it is shown, in order.
    std::vector<Ref<Entity>> Items() const { return _items; }

    Event<int> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;

private:
    friend class DropdownPick;
    void OnMade() override;
    void OnDisable() override;
    void Set(int value, bool notify);
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    std::string _listSprite;
    std::string _itemSprite;
    float _itemHeight = 64.0f;
    TextStyle _itemStyle;
    PersistentCallList _onValueChanged;

    Ref<Entity> _blocker;
    Ref<Entity> _list;
    std::vector<Ref<Entity>> _items;
};

/// What a tap on a dropdown's option row or its blocker does.
class DropdownPick : public Component, public IPointerClickHandler {
public:
    static void Describe(Type<DropdownPick>& type);
    Ref<Dropdown> owner;
    // -1 for the blocker: closes without a choice.
    int index = -1;
    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
