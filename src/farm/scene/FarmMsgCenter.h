#pragma once

#include <string_view>

#include "framework/kernel/MessageCenter.h"

namespace MyGame::Farm {

/// The keys of the farm's message centre; each is its own name.
struct FarmMsg {
    // [PlantLand*]: a plot was touched; the farm manager focuses it.
    static constexpr std::string_view PlantLandTouched = "PlantLandTouched";
    // [PlantLand*]: the focused plot; every plot sorts and darkens itself.
    static constexpr std::string_view FocusOnPlantLand = "FocusOnPlantLand";
    // No arguments: the focus ended.
    static constexpr std::string_view StopFocusOnPlantLand = "StopFocusOnPlantLand";
    // [bool]: the watering can overlaps the selected plot; false when its drag ends.
    static constexpr std::string_view OnDraggingWaterCan = "OnDraggingWaterCan";
};

/// The farm scene's message centre, made on first use.
class FarmMsgCenter {
public:
    static JX::Message::MessageCenter& Instance();
};

} // namespace MyGame::Farm
