/*
 * Registers a button type that adds no fields of its own.
 */
#include "shell/pages/UIBackButton.h"

namespace JX::Shell {

void UIBackButton::Describe(engine::Type<UIBackButton>& type) {
    type.Base<engine::Button>();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIBackButton)
