/*
 * Copies a plot's growth to the screen on every update. OnUpdate reads the plot and hands its
 * progress to the picture and its remaining time to the text. The plot is polled, so one given to
 * SetPlantLand shows from the next update on.
 */
#include "farm/ui/UICoolDownDisplay.h"

#include "farm/land/PlantLand.h"
#include "framework/helpers/TimeSpanExtension.h"

namespace InGame::Timer {

void UICoolDownDisplay::Describe(engine::Type<UICoolDownDisplay>& type) {
    type.Base<engine::Component>()
        .Field("_canvas", &UICoolDownDisplay::_canvas)
        .Field("_plantLand", &UICoolDownDisplay::_plantLand)
        .Field("_filledImage", &UICoolDownDisplay::_filledImage)
        .Field("_text", &UICoolDownDisplay::_text);
}

void UICoolDownDisplay::SetPlantLand(engine::Ref<MyGame::Farm::PlantLand> plantLand) {
    _plantLand = plantLand;
}

void UICoolDownDisplay::OnCoolingDownPercent(float percent) {
    if (_filledImage) _filledImage->SetFillAmount(percent);
}

void UICoolDownDisplay::OnCoolingDown(engine::TimeSpan timeSpan) {
    if (_text) _text->SetText(QVCommon::TimeSpanExtension::ToGorbClockFormat(timeSpan));
}

void UICoolDownDisplay::OnUpdate() {
    MyGame::Farm::PlantLand* land = _plantLand.Get();
    // An empty plot, or none, reads as nothing grown and nothing left.
    bool planted = land && land->HasPlant();
    // The plot is touched only when planted is true, which also covers a null plot.
    OnCoolingDownPercent(planted ? land->GetProgress() : 0.0f);
    OnCoolingDown(planted ? land->LeftTimeSpan() : engine::TimeSpan());
}

} // namespace InGame::Timer

ENGINE_REGISTER(InGame::Timer::UICoolDownDisplay)
