#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// One reason of the rating window: a button that names it.
class SelectionButton : public engine::Component {
public:
    static void Describe(engine::Type<SelectionButton>& type);

    // Shows the reason (a key of the string table when the label is bound to it) and makes the button's one action
    // the call with it.
    void Init(const std::string& reason, std::function<void(const std::string&)> onClicked);

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _currentText;
};

/// A rating window that lists reasons to pick from; a pick closes it.
class CustomRateWindow : public engine::Component {
public:
    static void Describe(engine::Type<CustomRateWindow>& type);

    void Show();
    void Hide();
    void OnGetSelectionCallback(const std::string& reason);

private:
    std::vector<std::string> _reasons;
    engine::Asset<engine::Template> _selectionButtonTemplate;
};

} // namespace JX::Shell
