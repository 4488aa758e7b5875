#pragma once

#include "engine/core/Component.h"

namespace JX::Shell {

/// Marks a switch of the settings page in its template; it carries nothing.
class UIGameSettingToggler : public engine::Component {
public:
    static void Describe(engine::Type<UIGameSettingToggler>& type);
};

} // namespace JX::Shell
