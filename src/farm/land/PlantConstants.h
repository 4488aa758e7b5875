#pragma once

#include <string_view>

namespace MyGame::Farm {

/// The names of the events a plot and its state graph exchange.
struct PlantConstants {
    // [seed inventory GUID, sender], from the seed sticker.
    static constexpr std::string_view SeedEvent = "SeedEvent";
    // [nothing, sender], from the watering can on every drag update.
    static constexpr std::string_view WaterEvent = "WaterEvent";
    static constexpr std::string_view ConfirmHarvestEvent = "ConfirmHarvestEvent";
    static constexpr std::string_view FinishHarvestAndChangeToEmptyStateEvent =
        "FinishHarvestAndChangeToEmptyStateEvent";
    // Reserved for graphs; the program never raises them.
    static constexpr std::string_view OnOverlappingLandEvent = "OnOverlappingLandEvent";
    static constexpr std::string_view FertilizeEvent = "FertilizeEvent";
    static constexpr std::string_view OnHarvestButtonClickedEvent = "OnHarvestButtonClickedEvent";
    static constexpr std::string_view ChangeToGrowingStateEvent = "ChangeToGrowingStateEvent";
    static constexpr std::string_view ForceRemovePlantAndChangeToWaitForSeedStateEvent =
        "ForceRemovePlantAndChangeToWaitForSeedStateEvent";
};

} // namespace MyGame::Farm
