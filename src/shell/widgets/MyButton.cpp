/*
 * Registers two component types that add no behaviour to the engine's button and text, only a type
 * of their own.
 */
#include "shell/widgets/MyButton.h"

namespace JX::Shell {

void MyButton::Describe(engine::Type<MyButton>& type) {
    type.Base<engine::Button>();
}

void MyText::Describe(engine::Type<MyText>& type) {
    type.Base<engine::Text>();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::MyButton)
ENGINE_REGISTER(JX::Shell::MyText)
