#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "shell/buttons/UIButtonIcon.h"

namespace JX::Shell {

/// A bar of buttons made at run time from one template, each named by its content; the buttons' pointer and drag
/// events come out as the bar's, with that name.
class UIButtonBarList : public engine::Component {
public:
    static void Describe(engine::Type<UIButtonBarList>& type);

    static constexpr std::string_view ClassName = "UIButtonBarList";

    using BarEvent = engine::Event<const std::string&, engine::PointerEventData&>;

    // Makes a button under `customContentPivot`, or the bar's own pivot when none; `desc` puts it first.
    engine::Ref<UIButtonIcon> Add(const std::string& content, const UIButtonIcon::ButtonSetting& setting,
                                  engine::Transform* customContentPivot, bool desc);
    void RemoveButtons(const std::vector<engine::Ref<UIButtonIcon>>& buttons);
    void ClearButtons();
    // The first button of that name; none, with an error line, when there is none.
    engine::Ref<UIButtonIcon> FindButtonByName(std::string_view buttonName) const;
    // Raises a named graph event on the button of that name, so its graph can play a look.
    void TriggerButtonCustomEvent(std::string_view buttonName, std::string_view eventName,
                                  std::span<const engine::Value> arguments = {}) const;
    void TriggerButtonCustomEvent(const engine::Ref<engine::Entity>& button, std::string_view eventName,
                                  std::span<const engine::Value> arguments = {}) const;

    void OnButtonDownTrigger(const std::string& content, engine::PointerEventData& data);
    void OnButtonUpTrigger(const std::string& content, engine::PointerEventData& data);
    void OnButtonClickTrigger(const std::string& content, engine::PointerEventData& data);
    void OnButtonExitTrigger(const std::string& content, engine::PointerEventData& data);
    void OnBeginDragButton(const std::string& content, engine::PointerEventData& data);
    void OnEndDraggingButton(const std::string& content, engine::PointerEventData& data);
    void DragTriggerButton(const std::string& content, engine::PointerEventData& data);

    const std::vector<engine::Ref<UIButtonIcon>>& Buttons() const { return _buttons; }

    BarEvent OnPointerDownTrigger;
    BarEvent OnPointerUpTrigger;
    BarEvent OnPointerExitTrigger;
    BarEvent OnPointerClickTrigger;
    BarEvent OnBeginButtonDrag;
    BarEvent OnButtonDragging;
    BarEvent OnEndButtonDrag;

private:
    static void InternalTriggerButtonCustomEvent(const engine::Ref<engine::Entity>& button, std::string_view eventName,
                                                 std::span<const engine::Value> arguments);

    engine::Asset<engine::Template> _buttonTemplate;
    engine::Ref<engine::Transform> _contentPivot;
    // The order is the caller's, per call; these come with the template.
    bool _desc = false;
    int _containerBtnCount = 0;
    engine::Ref<engine::Transform> _currentBtnContainer;
    std::vector<engine::Ref<UIButtonIcon>> _buttons;
};

} // namespace JX::Shell
