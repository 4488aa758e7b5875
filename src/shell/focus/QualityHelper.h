#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// Picks the quality preset for the device once at start-up, and tells how capable the device is.
class QualityHelper {
public:
    // The indexes of the engine's quality presets.
    enum class QualityLevels : int { iOSDefault = 0, AndroidLowest = 1, AndroidLow = 2, AndroidHigh = 3, IOSLow = 4 };
    enum class DeviceQualities : int { Lowest = 0, Low = 1, High = 2 };

    static constexpr int MinShaderLevel = 30;
    static constexpr int LowestProcessorValueLimit = 2499;
    static constexpr int LowProcessorValueLimit = 6499;

    static void SelectQuality();
    // The preset the device rule gives, without applying it.
    static QualityLevels ChooseQualityLevel(int shaderLevel, int processorCount, int processorFrequency);
    static DeviceQualities DeviceQualityOf(QualityLevels level);

    static DeviceQualities DeviceQuality() { return _deviceQuality; }
    static QualityLevels GetCurrentQualityLevel();
    static bool IsLowMemoryDevice();
    // For textures made while running.
    static float RuntimeTextureSizeFactor() { return IsLowMemoryDevice() ? 0.75f : 1.0f; }

    static void ResetForTesting() { _deviceQuality = DeviceQualities::High; }

private:
    static inline DeviceQualities _deviceQuality = DeviceQualities::High;
};

constexpr auto Describe(QualityHelper::DeviceQualities) {
    using E = engine::EnumName<QualityHelper::DeviceQualities>;
    using D = QualityHelper::DeviceQualities;
    return std::array{E{D::Lowest, "Lowest"}, E{D::Low, "Low"}, E{D::High, "High"}};
}

} // namespace JX::Shell
