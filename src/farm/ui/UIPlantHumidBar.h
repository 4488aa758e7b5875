#pragma once

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vector/VectorSprite.h"
#include "farm/ui/UIPlantProgressBar.h"

namespace MyGame::Farm {

class PlantLand;

/// The humidity bar of the plant info panel: its fill, a mark at the current humidity, the level's face and the
/// health trend arrow, with one band per humidity level sized to the plant's thresholds.
class UIPlantHumidBar : public engine::Component {
public:
    static void Describe(engine::Type<UIPlantHumidBar>& type);

    /// What one humidity level shows.
    struct HumidLevelPair {
        static void Describe(engine::Type<HumidLevelPair>& type);
        engine::Asset<engine::VectorSprite> EmojiSprite;
        // The level's band on the bar.
        engine::Ref<engine::RectTransform> RectTransform;
        engine::Asset<engine::VectorSprite> HealthArrow;
    };

    // Sizes every band to the plant's thresholds.
    void Config(const PlantLand& plantLand);
    void UpdateVisual(const PlantLand& plantLand);

    UIPlantProgressBar* ProgressBar() const { return _progressBar.Get(); }

private:
    engine::Ref<UIPlantProgressBar> _progressBar;
    engine::Ref<engine::Transform> _humidMark;
    engine::Ref<engine::Image> _humidStateEmoji;
    engine::Ref<engine::Transform> _topPivot;
    engine::Ref<engine::Transform> _bottomPivot;
    engine::Ref<engine::RectTransform> _barBg;
    engine::Ref<engine::Image> _healthArrow;
    // Keyed by the humidity level's name.
    engine::OrderedMap<HumidLevelPair> _humidLevelSpriteDict;
};

} // namespace MyGame::Farm
