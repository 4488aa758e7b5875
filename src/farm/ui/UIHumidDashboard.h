#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "farm/ui/UIPressToShowComp.h"
#include "framework/helpers/CoolDown.h"

namespace MyGame::Farm {

class PlantLand;

/// Held open, says how long until the plant wants water again, or that it wants it now.
class UIHumidDashboard : public UIPressToShowComp {
public:
    static void Describe(engine::Type<UIHumidDashboard>& type);

    // Nothing on a ripe plant.
    void Show() override;
    void Hide() override;

    void ShowLeftTime(const PlantLand& plant);
    void DisplayHumidDecreaseSpeed(float decreasingSpeed);
    void DisplayCurrentHumidity(float humid);

    bool IsOn = false;

private:
    void OnUpdate() override;

    engine::Ref<engine::Entity> _dashboard;
    engine::Ref<engine::Entity> _afterTimeWater;
    engine::Ref<engine::Entity> _timeToWater;
    engine::Ref<engine::Text> _currentHumid;
    engine::Ref<engine::Text> _humidDecreasingSpeed;
    engine::Color _humidityColor{0.431f, 0.757f, 0.894f, 1.0f};
    engine::Color _decreasingColor{0.914f, 0.439f, 0.373f, 1.0f};
    // Its text has the variable "Time".
    engine::Ref<engine::LocalizedText> _humidLeftTime;
    JX::Common::CoolDown _coolDown{1.0f};
    std::string _currentPlant;
};

} // namespace MyGame::Farm
