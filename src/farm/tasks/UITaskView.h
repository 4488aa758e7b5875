#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace engine {
class VectorSprite;
}

namespace MyGame::Tasks {

/// The fields and behaviour of a task panel: an icon, a progress bar with its count, a description and a button.
/// TBase is the component it is: a scene singleton, or a plain component.
template <class TBase>
class UITaskPanel : public TBase {
public:
    engine::Event<> OnClicked;

    void UpdatePanel(const engine::Asset<engine::VectorSprite>& icon, float progress, const std::string& progressText,
                     const std::string& description) {
        for (engine::Entity* part : {Owner(_icon), Owner(_progressSlider), Owner(_progressLabel), Owner(_label)})
            if (part) part->SetActive(true);
        if (_icon) _icon->SetSprite(icon.Path());
        if (_progressSlider) _progressSlider->SetValue(progress);
        if (_progressLabel) _progressLabel->SetText(progressText);
        if (_label) _label->SetText(description);
        _shownProgress = progressText;
        _shownDescription = description;
    }
    void UpdatePanel(const std::string& description) {
        for (engine::Entity* part : {Owner(_icon), Owner(_progressSlider), Owner(_progressLabel)})
            if (part) part->SetActive(false);
        if (engine::Entity* label = Owner(_label)) label->SetActive(true);
        if (_label) _label->SetText(description);
        _shownProgress.clear();
        _shownDescription = description;
    }

    // What the panel shows, also without its parts.
    const std::string& ProgressText() const { return _shownProgress; }
    const std::string& Description() const { return _shownDescription; }
    void OnButtonClicked() { OnClicked.Raise(); }

protected:
    template <class T>
    static void DescribePanel(engine::Type<T>& type) {
        type.Field("_icon", &UITaskPanel::_icon)
            .Field("_progressSlider", &UITaskPanel::_progressSlider)
            .Field("_label", &UITaskPanel::_label)
            .Field("_progressLabel", &UITaskPanel::_progressLabel)
            .Field("_button", &UITaskPanel::_button);
    }

    void OnEnable() override {
        if (_button) _button->OnClick.Add(this, &UITaskPanel::OnButtonClicked);
    }
    void OnDisable() override {
        if (_button) _button->OnClick.Remove(this, &UITaskPanel::OnButtonClicked);
    }

    template <class C>
    static engine::Entity* Owner(const engine::Ref<C>& part) {
        return part ? &part->GetEntity() : nullptr;
    }

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Text> _progressLabel;
    engine::Ref<engine::Button> _button;
    std::string _shownProgress;
    std::string _shownDescription;
};

using UITaskViewSettings = JX::FromBrel::Utils::InSceneAutoCreateSingleBehaviourSettings;
class UITaskView;

/// The scene's task panel, which the started tasks report to.
class UITaskView : public UITaskPanel<JX::FromBrel::Utils::SingleBehaviour<UITaskView, UITaskViewSettings>> {
public:
    static void Describe(engine::Type<UITaskView>& type);
};

/// A second task panel of the same behaviour, placed where content wants one.
class UITaskCollectItemsView : public UITaskPanel<engine::Component> {
public:
    static void Describe(engine::Type<UITaskCollectItemsView>& type);
};

} // namespace MyGame::Tasks
