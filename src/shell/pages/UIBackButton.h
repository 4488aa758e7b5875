#pragma once

#include "engine/ui/Button.h"

namespace JX::Shell {

/// Marks a button as a page's back button; it behaves as any button.
class UIBackButton : public engine::Button {
public:
    static void Describe(engine::Type<UIBackButton>& type);
};

} // namespace JX::Shell
