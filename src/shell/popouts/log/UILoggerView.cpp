/*
 * Puts the message on one floating line; with no label assigned, Config leaves the line as it was.
 */
#include "shell/popouts/log/UILoggerView.h"

namespace JX::Shell::PopOuts {

void UILoggerView::Describe(engine::Type<UILoggerView>& type) {
    type.Base<PopLogLine>();
    type.Field("_msg", &UILoggerView::_msg);
}

void UILoggerView::Config(const std::string& msg) {
    if (_msg) _msg->SetText(msg);
}

} // namespace JX::Shell::PopOuts

ENGINE_REGISTER(JX::Shell::PopOuts::UILoggerView)
