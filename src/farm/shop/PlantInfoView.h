#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorSprite.h"

namespace MyGame::Farm {

/// A plant's card: picture, name, how often it was harvested and how long it grows; a plant never harvested stays
/// a question mark.
class PlantInfoView : public engine::Component {
public:
    static void Describe(engine::Type<PlantInfoView>& type);

    // Shows or hides the card when that changes.
    void SetVisible(bool toOn);
    void Config(const std::string& plantName);
    bool IsOn() const { return _isOn; }

private:
    engine::Ref<engine::Image> _icon;
    engine::Asset<engine::VectorSprite> _questionMarkIcon;
    engine::Ref<engine::Text> _plantName;
    // Its text has the integer variable "PlantingTimes".
    engine::Ref<engine::LocalizedText> _plantTimesValue;
    // Its text has the variable "GrowthTime".
    engine::Ref<engine::LocalizedText> _plantGrowthDurationValue;
    bool _isOn = true;
};

} // namespace MyGame::Farm
