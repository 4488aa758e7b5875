#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorSprite.h"
#include "farm/ui/FarmUIModuleBase.h"
#include "farm/ui/UIPlantHumidBar.h"
#include "farm/ui/UIPlantProgressBar.h"

namespace MyGame::Farm {

/// The focused plant's card: picture and name once collected, growth with the time left, humidity and health.
class UIPlantInfo : public FarmUIModuleBase {
public:
    static void Describe(engine::Type<UIPlantInfo>& type);

    static constexpr std::string_view ShouldFloat = "should_float";
    static constexpr std::string_view DefaultPlantName = "? ? ?";

    void UpdateUI(PlantState toState) override;
    void Show();
    void Hide();
    void UpdateBars(bool snap);

    // The farm's selected plot, or none.
    static PlantLand* CachedPlantLand();

private:
    void OnUpdate() override;

    engine::Ref<engine::Image> _plantImage;
    engine::Ref<engine::Text> _plantName;
    engine::Ref<UIPlantProgressBar> _progressBar;
    engine::Ref<engine::Text> _leftTime;
    engine::Ref<UIPlantHumidBar> _humidBar;
    engine::Ref<UIPlantProgressBar> _healthBar;
    engine::Ref<engine::Animator> _animator;
    engine::Asset<engine::VectorSprite> _defaultPlantImage;
};

} // namespace MyGame::Farm
