#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "framework/scene_services/BindableEvent.h"
#include "items/components/ToggleableImpl.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

/// A switch on an item (a lamp, a stove's knob) that content and graphs turn on and off; content hears each change.
/// It acts only while enabled, and its state is not saved: each scene starts at the default.
class ItemToggleable : public engine::Component, public IToggleable, public IInitializeable {
public:
    static void Describe(engine::Type<ItemToggleable>& type);

    struct ValueChangedEvent : JX::FromBrel::Game::BindableEvent<bool> {
        static void Describe(engine::Type<ValueChangedEvent>& type);
    };
    struct ToggleEvent : JX::FromBrel::Game::BindableEvent<> {
        static void Describe(engine::Type<ToggleEvent>& type);
    };

    ToggleValueChangedEvent& OnValueChanged() override { return _impl.OnValueChanged(); }
    bool IsOn() const override { return _impl.IsOn(); }
    void Initialize() override;
    void Toggle() override;
    void ForceToggle(bool isOn) override;
    void ForceToggleAndRaiseEvent(bool isOn) override;
    void ForceToggleNoEvent(bool isOn) override;

    ValueChangedEvent onValueChanged;
    ToggleEvent onToggleOn;
    ToggleEvent onToggleOff;
    bool defaultOnOff = false;

protected:
    // Starts at the default also when no initialisation tree lists it.
    void OnMade() override { Initialize(); }
    void OnDestroy() override;

private:
    void HandleValueChanged(bool isOn);

    ToggleableImpl _impl;
};

/// Tells content whether a switch is on, when asked.
class ToggleableChecker : public engine::Component {
public:
    static void Describe(engine::Type<ToggleableChecker>& type);

    void Check();

    engine::Ref<Core::ItemToggleable> ItemToggleable;
    Core::ItemToggleable::ToggleEvent onToggleableOn;
    Core::ItemToggleable::ToggleEvent onToggleableOff;
};

} // namespace QV::Brel::Core
