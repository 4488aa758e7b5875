/*
 * Declares a component that polls one plot and passes its values to the picture and the text.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MyGame::Farm {
// Only a Ref to the plot is held here, so the full type is included in the .cpp.
class PlantLand;
}

namespace InGame::Timer {

/// A plot's growth as a filling picture and a countdown.
class UICoolDownDisplay : public engine::Component {
public:
    static void Describe(engine::Type<UICoolDownDisplay>& type);

    void OnCoolingDownPercent(float percent);
    void OnCoolingDown(engine::TimeSpan timeSpan);

    void SetPlantLand(engine::Ref<MyGame::Farm::PlantLand> plantLand);

private:
    void OnUpdate() override;

    engine::Ref<engine::Canvas> _canvas;
    // Filled from the described field or by SetPlantLand; null displays like an empty plot.
    engine::Ref<MyGame::Farm::PlantLand> _plantLand;
    engine::Ref<engine::Image> _filledImage;
    engine::Ref<engine::Text> _text;
};

} // namespace InGame::Timer
