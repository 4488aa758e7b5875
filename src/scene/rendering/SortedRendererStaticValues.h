#pragma once

#include <string_view>

namespace QV::Brel::Core {

/// The sorting layers and order ranges that placement and the floor calculator agree on.
struct SortedRendererStaticValues {
    static constexpr std::string_view SortingLayerDefault = "Default";
    static constexpr std::string_view SortingLayerBackground = "Background";
    static constexpr std::string_view SortingLayerRangePrefix = "Range_";
    static constexpr std::string_view SortingLayerDock = "Dock";
    static constexpr std::string_view SortingLayerFrontPlan = "FrontPlan";
    static constexpr std::string_view SortingLayerUI = "UI";
    // The highest range index: there are five range layers, 00 to 04.
    static constexpr int SortingLayerRangeCount = 4;
    static constexpr int SortingOrderLevelScreenMax = 2048;
    static constexpr int SortingOrderMax = 32000;
    static constexpr int SortingOrderLevelCount = 457;
    static constexpr int SortingOrderDistancePerLevel = 70;
    static constexpr int SortingOrderDistancePerCharacter = 1;
    static constexpr int CharacterLimit = 70;
};

} // namespace QV::Brel::Core
