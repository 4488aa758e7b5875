/*
 * Rates the device by its shader level and processor figures, applies the matching engine preset
 * and keeps a coarser rating. SelectQuality runs the chain and stores the rating in
 * _deviceQuality, which reads High until then. IsLowMemoryDevice looks at the engine's current
 * preset instead, so it follows later preset changes while the stored rating does not.
 */
#include "shell/focus/QualityHelper.h"

#include <fmt/format.h>

#include "engine/host/DeviceInfo.h"
#include "engine/reflect/Codec.h"
#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

namespace {
constexpr std::string_view Tag = "QualityHelper";
}

QualityHelper::QualityLevels QualityHelper::ChooseQualityLevel(int shaderLevel, int processorCount,
                                                               int processorFrequency) {
    QV::Brel::Core::GameLogger::Log(Tag, fmt::format("Android Level Check - Shader level: {}", shaderLevel));
    // Below level 30 the processor is not looked at, so AndroidLowest can only come from a device
    // that passes this check.
    if (shaderLevel < MinShaderLevel) return QualityLevels::AndroidLow;
    // Widened before multiplying, so the product cannot overflow int. For example, 4 cores at 600
    // give 2400 and AndroidLowest, 8 at 800 give 6400 and AndroidLow, 8 at 2000 give 16000 and
    // AndroidHigh.
    const long long processorValue = static_cast<long long>(processorCount) * processorFrequency;
    QV::Brel::Core::GameLogger::Log(Tag, fmt::format("Android Level Check - Processor Value: {}", processorValue));
    if (processorValue <= LowestProcessorValueLimit) return QualityLevels::AndroidLowest;
    if (processorValue <= LowProcessorValueLimit) return QualityLevels::AndroidLow;
    return QualityLevels::AndroidHigh;
}

// Also maps the iOS presets, which ChooseQualityLevel does not return; a value outside the enum
// ends as High.
QualityHelper::DeviceQualities QualityHelper::DeviceQualityOf(QualityLevels level) {
    switch (level) {
    case QualityLevels::AndroidLowest:
    case QualityLevels::IOSLow: return DeviceQualities::Lowest;
    case QualityLevels::AndroidLow: return DeviceQualities::Low;
    case QualityLevels::iOSDefault:
    case QualityLevels::AndroidHigh: break;
    }
    return DeviceQualities::High;
}

void QualityHelper::SelectQuality() {
    // Every platform follows the same rule.
    const QualityLevels level =
        ChooseQualityLevel(engine::DeviceInfo::GraphicsShaderLevel(), engine::DeviceInfo::ProcessorCount(),
                           engine::DeviceInfo::ProcessorFrequency());
    if (level != GetCurrentQualityLevel()) engine::QualitySettings::SetQualityLevel(static_cast<int>(level), true);
    _deviceQuality = DeviceQualityOf(level);
    QV::Brel::Core::GameLogger::Log(
        Tag, fmt::format("{} has been selected for the device.", engine::EnumToName(_deviceQuality)));
}

QualityHelper::QualityLevels QualityHelper::GetCurrentQualityLevel() {
    return static_cast<QualityLevels>(engine::QualitySettings::GetQualityLevel());
}

// Judged by the active preset alone; no memory figure is read.
bool QualityHelper::IsLowMemoryDevice() {
    const QualityLevels level = GetCurrentQualityLevel();
    return level == QualityLevels::AndroidLowest || level == QualityLevels::AndroidLow ||
           level == QualityLevels::IOSLow;
}

} // namespace JX::Shell
