#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "shell/items/UIItemUnitView.h"
#include "shell/popouts/log/PopLogLine.h"

namespace JX::Shell::PopOuts {

/// One floating line of the get-item log: a unit's icon and count on a panel.
class UIGetItemLogView : public PopLogLine {
public:
    static void Describe(engine::Type<UIGetItemLogView>& type);

    void Config(const Items::ItemPackUnit& unit, const std::string& suffixText);

protected:
    void RelayoutContent() override;

private:
    engine::Ref<Items::UIItemUnitView> _uiItemUnitView;
    engine::Ref<engine::HorizontalLayout> _horizontalLayout;
    engine::Ref<engine::Image> _panel;
    std::string _defaultBg;
};

} // namespace JX::Shell::PopOuts
