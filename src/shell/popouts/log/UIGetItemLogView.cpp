/*
 * Fills a floating line with one item unit and its suffix, and adds the row of content to the base
 * line's next-frame layout pass.
 */
#include "shell/popouts/log/UIGetItemLogView.h"

#include "engine/ui/LayoutSource.h"

namespace JX::Shell::PopOuts {

void UIGetItemLogView::Describe(engine::Type<UIGetItemLogView>& type) {
    type.Base<PopLogLine>();
    type.Field("_uiItemUnitView", &UIGetItemLogView::_uiItemUnitView)
        .Field("_horizontalLayout", &UIGetItemLogView::_horizontalLayout)
        .Field("_panel", &UIGetItemLogView::_panel)
        .Field("_defaultBg", &UIGetItemLogView::_defaultBg);
}

void UIGetItemLogView::Config(const Items::ItemPackUnit& unit, const std::string& suffixText) {
    // Set on every call, so a reused line starts from the default background.
    if (_panel) _panel->SetSprite(_defaultBg);
    if (_uiItemUnitView) _uiItemUnitView->Config(unit, suffixText);
}

void UIGetItemLogView::RelayoutContent() {
    // Called by the base class a frame after the line is placed, when Config has already put in
    // the content whose width the row must fit.
    if (!_horizontalLayout) return;
    if (auto rect = _horizontalLayout->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuild(*rect);
}

} // namespace JX::Shell::PopOuts

ENGINE_REGISTER(JX::Shell::PopOuts::UIGetItemLogView)
