#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace MyGame::Farm {

/// A bar whose image fill shows a value from 0 to 1: it eases up and drops at once.
class UIPlantProgressBar : public engine::Component {
public:
    static void Describe(engine::Type<UIPlantProgressBar>& type);

    // Rising and not snapped, the shown value closes `_lerp` of the gap; otherwise it jumps.
    void UpdateVisual(float progress, bool snap);

    float Progress = 0.0f;

private:
    engine::Ref<engine::Image> _maskImage;
    float _lerp = 0.01f;
};

} // namespace MyGame::Farm
