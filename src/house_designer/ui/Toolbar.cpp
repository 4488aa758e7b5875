/*
 * Builds toggle buttons from a template and turns their changes into selected and deselected
 * events that carry the button's content string. Add makes a button, listens to its toggle and
 * stores it in _buttons, whose order gives the index used by Select. Selection goes through
 * ToolbarButton::ForceSetOn, and the events come back through the listener made in Add. That
 * listener reads _disableNotification, which is how a selection can be made quietly.
 */
#include "house_designer/ui/Toolbar.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Kivo::HouseDesigner {

using QV::Brel::Core::GameLogger;

void Toolbar::Describe(engine::Type<Toolbar>& type) {
    type.Base<engine::Component>()
        .Field("_buttonTemplate", &Toolbar::_buttonTemplate)
        .Field("_toggleGroup", &Toolbar::_toggleGroup)
        .Field("_contentPivot", &Toolbar::_contentPivot)
        .Field("_disableNotification", &Toolbar::_disableNotification);
}

engine::Ref<ToolbarButton> Toolbar::Add(const std::string& content, const ToolbarButtonSetting& setting) {
    // The setting's own template wins; the toolbar's is used when the setting has none.
    const engine::Asset<engine::Template>& source = setting.ButtonTemplate ? setting.ButtonTemplate : _buttonTemplate;
    engine::Entity* parent = _contentPivot ? &_contentPivot->GetEntity() : &GetEntity();
    engine::Entity& entity = engine::Instantiate(*source, parent);
    engine::Ref<ToolbarButton> button = entity.GetComponent<ToolbarButton>();
    if (!button) throw engine::ContentError(content + ": the toolbar's button template has no ToolbarButton");
    if (engine::Toggle* toggle = button->Toggle()) {
        // The content is captured by value because the listener outlives this call and the
        // caller's string.
        toggle->OnValueChanged.Add(this, [this, content](bool on) {
            if (_disableNotification) return;
            if (on)
                OnSelected.Raise(content);
            else
                OnDeselected.Raise(content);
        });
        if (engine::ToggleGroup* group = _toggleGroup.Get()) toggle->SetGroup(group);
    }
    button->Configure(&setting);
    entity.SetName(content);
    _buttons.push_back(button);
    return button;
}

void Toolbar::Select(int index) {
    // An index outside the row is ignored without a log, unlike an unknown name.
    if (_buttons.empty() || index < 0 || index >= Count()) return;
    if (ToolbarButton* button = _buttons[index].Get()) button->ForceSetOn(true);
}

void Toolbar::Select(std::string_view name) {
    // The entity name was set to the content in Add; with duplicate contents the button added
    // first is taken.
    for (const engine::Ref<ToolbarButton>& button : _buttons)
        if (button && button->GetEntity().Name() == name) {
            button->ForceSetOn(true);
            return;
        }
    GameLogger::LogError(ClassName, "Cannot find button " + std::string(name), this);
}

void Toolbar::SelectWithoutNotify(int index) {
    // The flag must stay up for the whole of Select, since the toggle listeners read it while the
    // change is being raised. The button still changes its look, because its own listener does not
    // look at this flag.
    _disableNotification = true;
    Select(index);
    _disableNotification = false;
}

void Toolbar::SelectWithoutNotify(std::string_view name) {
    _disableNotification = true;
    Select(name);
    _disableNotification = false;
}

void Toolbar::Reset() {
    for (const engine::Ref<ToolbarButton>& button : _buttons)
        if (button) engine::Runtime::Destroy(button->GetEntity());
    _buttons.clear();
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::Toolbar)
