/*
 * Registers a component type that adds no fields to its base.
 */
#include "shell/settings/UIGameSettingToggler.h"

#include "engine/reflect/Type.h"

namespace JX::Shell {

void UIGameSettingToggler::Describe(engine::Type<UIGameSettingToggler>& type) {
    type.Base<engine::Component>();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIGameSettingToggler)
