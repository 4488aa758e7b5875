#pragma once

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

/// An on/off control; its graphic (a check mark) shows while it is on. In a group, at most one is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Changes the state, and the group's others, without raising any change event.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    Event<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    PersistentCallList _onValueChanged;
};

} // namespace engine
