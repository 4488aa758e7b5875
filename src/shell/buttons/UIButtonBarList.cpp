/*
 * Builds a bar's buttons from a template and turns their pointer and drag events into events of
 * the bar that also carry the button's content string. Add subscribes a closure to each of those
 * events on a new button; the closure calls the bar's matching handler, which goes through
 * RaiseBar to the bar's own event. _buttons is the shared state: Add appends to it, RemoveButtons
 * and ClearButtons shrink it, and FindButtonByName scans it in order. Custom graph events run the
 * other way, from the bar to one button's entity.
 */
#include "shell/buttons/UIButtonBarList.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graph/GraphEvents.h"
#include "engine/reflect/Type.h"
#include "framework/kernel/Lg.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

// _buttons is not registered, because only Add fills it, at run time.
void UIButtonBarList::Describe(engine::Type<UIButtonBarList>& type) {
    type.Base<engine::Component>()
        .Field("_buttonTemplate", &UIButtonBarList::_buttonTemplate)
        .Field("_contentPivot", &UIButtonBarList::_contentPivot)
        .Field("_desc", &UIButtonBarList::_desc)
        .Field("_containerBtnCount", &UIButtonBarList::_containerBtnCount)
        .Field("_currentBtnContainer", &UIButtonBarList::_currentBtnContainer);
}

engine::Ref<UIButtonIcon> UIButtonBarList::Add(const std::string& content, const UIButtonIcon::ButtonSetting& setting,
                                               engine::Transform* customContentPivot, bool desc) {
    // With neither a custom pivot nor a content pivot the parent is null, and the button is
    // instantiated without one.
    engine::Transform* parent = customContentPivot ? customContentPivot : _contentPivot.Get();
    engine::Entity& entity = engine::Instantiate(*_buttonTemplate, parent ? &parent->GetEntity() : nullptr);
    engine::Ref<UIButtonIcon> button = entity.GetComponent<UIButtonIcon>();
    // The instance already exists when the component turns out to be missing, so it is destroyed
    // here or it would stay in the scene. The caller gets an empty reference and has to test for
    // it.
    if (!button) {
        Lg::LogError("The button template " + _buttonTemplate.Path() + " has no bar button", this);
        engine::Runtime::Destroy(entity);
        return {};
    }
    // This affects the sibling order only. Adding A, B and C with desc set shows them as C, B, A,
    // while _buttons still holds A, B, C.
    if (desc) entity.SetSiblingIndex(0);

    // Each closure copies content, because the parameter is a reference that may end with this
    // call while the events fire later. The copy also fixes the string: renaming the entity
    // afterwards does not change what listeners receive.
    button->OnPointerDownTrigger.Add(
        this, [this, content](engine::PointerEventData& data) { OnButtonDownTrigger(content, data); });
    button->OnPointerUpTrigger.Add(
        this, [this, content](engine::PointerEventData& data) { OnButtonUpTrigger(content, data); });
    button->OnPointerClickTrigger.Add(
        this, [this, content](engine::PointerEventData& data) { OnButtonClickTrigger(content, data); });
    button->OnPointerExitTrigger.Add(
        this, [this, content](engine::PointerEventData& data) { OnButtonExitTrigger(content, data); });
    button->OnBeginDragTrigger.Add(
        this, [this, content](engine::PointerEventData& data) { OnBeginDragButton(content, data); });
    button->OnEndDragTrigger.Add(
        this, [this, content](engine::PointerEventData& data) { OnEndDraggingButton(content, data); });
    button->OnDragTrigger.Add(this,
                              [this, content](engine::PointerEventData& data) { DragTriggerButton(content, data); });

    // Configure is virtual, so a derived button can apply the setting in its own way.
    button->Configure(setting);
    // The name is how the bar finds the button again.
    entity.SetName(content);
    // Keeps each button in the list at most once.
    if (std::find(_buttons.begin(), _buttons.end(), button) == _buttons.end()) _buttons.push_back(button);
    return button;
}

// Buttons are destroyed whether or not they were in this bar's list. An empty reference is erased
// from the list if present, and nothing is destroyed for it.
void UIButtonBarList::RemoveButtons(const std::vector<engine::Ref<UIButtonIcon>>& buttons) {
    for (const engine::Ref<UIButtonIcon>& button : buttons) {
        std::erase(_buttons, button);
        if (button) engine::Runtime::Destroy(button->GetEntity());
    }
}

// The list is emptied only after the loop, since the loop walks that same list. Entries whose
// button is already gone are skipped and vanish with the clear.
void UIButtonBarList::ClearButtons() {
    if (_buttons.empty()) return;
    for (const engine::Ref<UIButtonIcon>& button : _buttons) {
        if (!button) continue;
        // Off the parent at once, so a bar refilled in the same frame lays out only its new buttons.
        button->GetEntity().SetParent(nullptr, false);
        engine::Runtime::Destroy(button->GetEntity());
    }
    _buttons.clear();
}

// The comparison uses the entity's current name, so renaming an entity after Add hides it from
// this search. When two buttons share a name, the one added earlier is returned.
engine::Ref<UIButtonIcon> UIButtonBarList::FindButtonByName(std::string_view buttonName) const {
    for (const engine::Ref<UIButtonIcon>& button : _buttons)
        if (button && button->GetEntity().Name() == buttonName) return button;
    Lg::LogError("Cannot find button " + std::string(buttonName), this);
    return {};
}

void UIButtonBarList::TriggerButtonCustomEvent(std::string_view buttonName, std::string_view eventName,
                                               std::span<const engine::Value> arguments) const {
    // The lookup logs the missing name itself.
    if (engine::Ref<UIButtonIcon> button = FindButtonByName(buttonName))
        InternalTriggerButtonCustomEvent(engine::Ref<engine::Entity>(&button->GetEntity()), eventName, arguments);
}

// Takes the entity directly, so there is no name lookup and the target need not be in _buttons.
void UIButtonBarList::TriggerButtonCustomEvent(const engine::Ref<engine::Entity>& button, std::string_view eventName,
                                               std::span<const engine::Value> arguments) const {
    InternalTriggerButtonCustomEvent(button, eventName, arguments);
}

// Both public overloads end here. It is static because the event goes to the entity's graph and
// needs nothing from the bar.
void UIButtonBarList::InternalTriggerButtonCustomEvent(const engine::Ref<engine::Entity>& button,
                                                       std::string_view eventName,
                                                       std::span<const engine::Value> arguments) {
    engine::GraphEvents::RaiseWith(button, eventName, arguments);
}

namespace {
// With no listeners the call does nothing. The event data is passed on by mutable reference, so a
// change a listener makes is made to the button's own event data.
void RaiseBar(UIButtonBarList::BarEvent& event, const std::string& content, engine::PointerEventData& data) {
    if (!event.Empty()) event.Raise(content, data);
}
} // namespace

// Called by the closure from Add; content is the string captured there, which lets one listener on
// the bar tell the buttons apart.
void UIButtonBarList::OnButtonDownTrigger(const std::string& content, engine::PointerEventData& data) {
    RaiseBar(OnPointerDownTrigger, content, data);
}
void UIButtonBarList::OnButtonUpTrigger(const std::string& content, engine::PointerEventData& data) {
    RaiseBar(OnPointerUpTrigger, content, data);
}
void UIButtonBarList::OnButtonClickTrigger(const std::string& content, engine::PointerEventData& data) {
    RaiseBar(OnPointerClickTrigger, content, data);
}
void UIButtonBarList::OnButtonExitTrigger(const std::string& content, engine::PointerEventData& data) {
    RaiseBar(OnPointerExitTrigger, content, data);
}
// The drag events change name on the way out: the button's OnBeginDragTrigger, OnDragTrigger and
// OnEndDragTrigger become the bar's OnBeginButtonDrag, OnButtonDragging and OnEndButtonDrag.
void UIButtonBarList::OnBeginDragButton(const std::string& content, engine::PointerEventData& data) {
    RaiseBar(OnBeginButtonDrag, content, data);
}
void UIButtonBarList::OnEndDraggingButton(const std::string& content, engine::PointerEventData& data) {
    RaiseBar(OnEndButtonDrag, content, data);
}
void UIButtonBarList::DragTriggerButton(const std::string& content, engine::PointerEventData& data) {
    RaiseBar(OnButtonDragging, content, data);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIButtonBarList)
