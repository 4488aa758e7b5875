#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// Marks one of the game's own buttons; it behaves as any button.
class MyButton : public engine::Button {
public:
    static void Describe(engine::Type<MyButton>& type);
};

/// Marks one of the game's own texts; it behaves as any rich text.
class MyText : public engine::Text {
public:
    static void Describe(engine::Type<MyText>& type);
};

} // namespace JX::Shell
