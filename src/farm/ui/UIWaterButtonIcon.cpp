/*
 * Registers a button type whose behaviour comes from its base class.
 */
#include "farm/ui/UIWaterButtonIcon.h"

namespace MyGame::Farm {

void UIWaterButtonIcon::Describe(engine::Type<UIWaterButtonIcon>& type) {
    type.Base<JX::Shell::UIButton>();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIWaterButtonIcon)
