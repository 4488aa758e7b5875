/*
 * Declares the toolbar's interface: buttons are added with a content string, then picked by
 * position or by that string. Whoever needs the result listens to the two events.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "house_designer/ui/ToolbarButton.h"

namespace engine {
class ToggleGroup;
class Transform;
} // namespace engine

namespace QV::Brel::Kivo::HouseDesigner {

/// A row of toggle buttons made at run time, one of which is on; each is named by its content.
class Toolbar : public engine::Component {
public:
    static void Describe(engine::Type<Toolbar>& type);

    static constexpr std::string_view ClassName = "Toolbar";

    engine::Ref<ToolbarButton> Add(const std::string& content, const ToolbarButtonSetting& setting);
    void Select(int index);
    void Select(std::string_view name);
    void SelectWithoutNotify(int index);
    void SelectWithoutNotify(std::string_view name);
    void Reset();
    // Valid indexes run from 0 to Count() - 1, so a row of three buttons takes 0, 1 and 2.
    int Count() const { return static_cast<int>(_buttons.size()); }
    const std::vector<engine::Ref<ToolbarButton>>& Buttons() const { return _buttons; }

    engine::Event<std::string> OnSelected;
    engine::Event<std::string> OnDeselected;

private:
    engine::Asset<engine::Template> _buttonTemplate;
    engine::Ref<engine::ToggleGroup> _toggleGroup;
    // Parent of the new buttons; when empty they go under the toolbar's own entity.
    engine::Ref<engine::Transform> _contentPivot;
    std::vector<engine::Ref<ToolbarButton>> _buttons;
    // While true, the listeners made by Add raise neither OnSelected nor OnDeselected.
    bool _disableNotification = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
