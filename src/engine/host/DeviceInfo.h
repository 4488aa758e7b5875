#pragma once

#include <optional>

namespace engine {

/// What the device offers, as the quality choice at start-up reads it. Each value can be set, for a device that
/// must be told or for checks, and then reads as set until cleared.
class DeviceInfo {
public:
    // The graphics shader level, ten times the shader model (the desktop renderer's is 50).
    static int GraphicsShaderLevel();
    // Logical processors; at least 1.
    static int ProcessorCount();
    // The highest processor frequency in MHz; 0 when the system does not say.
    static int ProcessorFrequency();

    static void SetGraphicsShaderLevel(std::optional<int> level) { _shaderLevel = level; }
    static void SetProcessorCount(std::optional<int> count) { _processorCount = count; }
    static void SetProcessorFrequency(std::optional<int> megahertz) { _processorFrequency = megahertz; }

private:
    static inline std::optional<int> _shaderLevel;
    static inline std::optional<int> _processorCount;
    static inline std::optional<int> _processorFrequency;
};

/// The index of the quality preset in use; content defines what each preset means.
class QualitySettings {
public:
    static int GetQualityLevel() { return _level; }
    // `applyExpensiveChanges` is accepted for callers that ask it; every change here is cheap.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

private:
    static inline int _level = 0;
};

} // namespace engine
