/*
 * Draws a plot's humidity as a bar fill, a moving mark, a face and a trend arrow. Config sizes the
 * level bands and is needed again when another plant is shown; UpdateVisual follows the changing
 * humidity and can run repeatedly. Both look into the same map, whose keys must be the names of
 * HumidLevel values for a band or sprite to be found.
 */
#include "farm/ui/UIPlantHumidBar.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/PlantConfig.h"
#include "farm/plants/PlantDataHelper.h"

namespace MyGame::Farm {

void UIPlantHumidBar::HumidLevelPair::Describe(engine::Type<HumidLevelPair>& type) {
    type.Field("EmojiSprite", &HumidLevelPair::EmojiSprite)
        .Field("RectTransform", &HumidLevelPair::RectTransform)
        .Field("HealthArrow", &HumidLevelPair::HealthArrow);
}

void UIPlantHumidBar::Describe(engine::Type<UIPlantHumidBar>& type) {
    type.Base<engine::Component>()
        .Field("_progressBar", &UIPlantHumidBar::_progressBar)
        .Field("_humidMark", &UIPlantHumidBar::_humidMark)
        .Field("_humidStateEmoji", &UIPlantHumidBar::_humidStateEmoji)
        .Field("_topPivot", &UIPlantHumidBar::_topPivot)
        .Field("_bottomPivot", &UIPlantHumidBar::_bottomPivot)
        .Field("_barBg", &UIPlantHumidBar::_barBg)
        .Field("_healthArrow", &UIPlantHumidBar::_healthArrow)
        .Field("_humidLevelSpriteDict", &UIPlantHumidBar::_humidLevelSpriteDict);
}

void UIPlantHumidBar::Config(const PlantLand& plantLand) {
    const PlantConfig* config = plantLand.GetPlantConfig();
    if (!config || !_barBg) return;
    float height = _barBg->Size().y;
    for (auto& [name, pair] : _humidLevelSpriteDict) {
        std::optional<HumidLevel> level = engine::EnumFromName<HumidLevel>(name);
        // A key that names no level, or an entry without a band, is passed over so that the
        // remaining bands still get their size.
        if (!level || !pair.RectTransform) continue;
        // The threshold is used as a share of the background's height: 200 high with a threshold
        // of 0.4 gives a band of 80.
        pair.RectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                      height * config->HumidInfo(*level).Threshold);
    }
}

void UIPlantHumidBar::UpdateVisual(const PlantLand& plantLand) {
    const Data::LandData* data = plantLand.GetLandData();
    if (!data) return;
    float humidity = data->Humidity;
    // Not snapped, so a rising fill eases towards the humidity, while the mark below goes straight
    // to it.
    if (_progressBar) _progressBar->UpdateVisual(humidity, false);
    if (_humidMark && _topPivot && _bottomPivot) {
        engine::Vector3 position = _humidMark->Position();
        float bottom = _bottomPivot->Position().y;
        // With the bottom pivot at 100, the top at 300 and a humidity of 0.25, the mark lands at
        // 100 + 0.25 * 200 = 150. The clamp keeps it between the pivots for values outside 0 to 1.
        position.y = bottom + std::clamp(humidity, 0.0f, 1.0f) * (_topPivot->Position().y - bottom);
        _humidMark->SetPosition(position);
    }
    const PlantConfig* config = plantLand.GetPlantConfig();
    // Only the face and the arrow depend on the plant's levels; the fill and the mark are already
    // up to date without a config.
    if (!config) return;
    HumidLevel level = PlantDataHelper::GetHumidLevel(humidity, *config);
    const HumidLevelPair* pair = _humidLevelSpriteDict.Find(engine::EnumToName(level));
    if (_humidStateEmoji && pair) _humidStateEmoji->SetSprite(pair->EmojiSprite.Path());
    if (_healthArrow) {
        bool ripe = plantLand.HasRipened();
        // The arrow is hidden on a ripe plant and has to be switched on again here, because the
        // same image serves the next plot selected.
        _healthArrow->GetEntity().SetActive(!ripe);
        if (!ripe && pair) _healthArrow->SetSprite(pair->HealthArrow.Path());
    }
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIPlantHumidBar::HumidLevelPair)
ENGINE_REGISTER(MyGame::Farm::UIPlantHumidBar)
