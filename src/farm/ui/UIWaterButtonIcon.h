#pragma once

#include "shell/widgets/UIButton.h"

namespace MyGame::Farm {

/// The watering button of the plant tool bar; a plain pointer-event button.
class UIWaterButtonIcon : public JX::Shell::UIButton {
public:
    static void Describe(engine::Type<UIWaterButtonIcon>& type);
};

} // namespace MyGame::Farm
