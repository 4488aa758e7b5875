/*
 * Holds the shown value in Progress and copies it to the image fill, so a rise takes repeated
 * calls to reach its target.
 */
#include "farm/ui/UIPlantProgressBar.h"

#include <algorithm>

namespace MyGame::Farm {

void UIPlantProgressBar::Describe(engine::Type<UIPlantProgressBar>& type) {
    type.Base<engine::Component>()
        .Field("_maskImage", &UIPlantProgressBar::_maskImage)
        .Field("_lerp", &UIPlantProgressBar::_lerp);
}

void UIPlantProgressBar::UpdateVisual(float progress, bool snap) {
    // With a `_lerp` of 0.01, a step from 0.2 towards 0.7 shows 0.2 + 0.5 * 0.01 = 0.205, so the
    // pace depends on how often this is called. The clamp prevents a step past the target.
    if (progress > Progress && !snap)
        Progress += (progress - Progress) * std::clamp(_lerp, 0.0f, 1.0f);
    else
        Progress = progress;
    if (_maskImage) _maskImage->SetFillAmount(Progress);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIPlantProgressBar)
