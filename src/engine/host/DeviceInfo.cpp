/*
 * Answers each query from the value set for it, or else from a constant, the standard library or
 * Linux's processor files.
 */
#include "engine/host/DeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>

namespace engine {

namespace {

constexpr int DesktopShaderLevel = 50;

int ReadMaxFrequency() {
    // The kernel gives the highest frequency in kHz; a system without it lists the current one in MHz.
    std::ifstream max("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long kilohertz = 0;
    // A missing file or a zero falls through to /proc/cpuinfo; 3600000 kHz gives 3600.
    if (max >> kilohertz && kilohertz > 0) return static_cast<int>(kilohertz / 1000);
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    double best = 0.0;
    while (std::getline(info, line)) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        try {
            // Cores can differ, so the highest value wins; text that is no number is skipped.
            best = std::max(best, std::stod(line.substr(colon + 1)));
        } catch (const std::exception&) {
        }
    }
    // 2999.998 becomes 3000; with no usable line this is 0.
    return static_cast<int>(std::lround(best));
}

} // namespace

int DeviceInfo::GraphicsShaderLevel() {
    return _shaderLevel.value_or(DesktopShaderLevel);
}

int DeviceInfo::ProcessorCount() {
    if (_processorCount) return *_processorCount;
    // hardware_concurrency() may return 0 when the count is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int DeviceInfo::ProcessorFrequency() {
    if (_processorFrequency) return *_processorFrequency;
    // Measured once, on the first call that finds no set value.
    static const int measured = ReadMaxFrequency();
    return measured;
}

void QualitySettings::SetQualityLevel(int index, bool) {
    _level = index;
}

} // namespace engine
