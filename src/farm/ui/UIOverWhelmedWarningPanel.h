#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace MyGame::Farm {

class UIHumidDashboard;

/// Warns while the watering can pours on a plot that is already over-watered.
class UIOverWhelmedWarningPanel : public engine::Component {
public:
    static void Describe(engine::Type<UIOverWhelmedWarningPanel>& type);

    void TryUpdateVisibility(bool isOverlappingLand);
    bool CanBeVisible(bool isOverlappingLand) const;
    void SetVisible(bool on);
    // The selected plot's humidity is at the over-watered level.
    static bool IsOverWatered();
    bool IsHumidBarOn() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDraggingWaterCan(bool isOverlappingLand) { TryUpdateVisibility(isOverlappingLand); }

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UIHumidDashboard> _humidDashboard;
};

} // namespace MyGame::Farm
