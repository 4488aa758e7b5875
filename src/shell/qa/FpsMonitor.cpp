/*
 * Measures the time between updates and refreshes the label once per period.
 */
#include "shell/qa/FpsMonitor.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"

namespace JX::Shell {

void FpsMonitor::Describe(engine::Type<FpsMonitor>& type) {
    type.Base<engine::Component>().Field("_text", &FpsMonitor::_text);
}

// Real time, so a paused or scaled game clock does not hide a slow frame.
void FpsMonitor::OnUpdate() {
    double now = engine::Time::RealTime();
    // The negative start value marks that no earlier frame exists, so the first update just takes
    // the time.
    if (_lastRealTime >= 0.0) Count(now - _lastRealTime);
    _lastRealTime = now;
}

bool FpsMonitor::Count(double seconds) {
    _elapsed += seconds;
    _slowest = std::max(_slowest, seconds);
    ++_frames;
    if (_elapsed < Period) return false;
    // Divides by the time really elapsed, not by Period: 30 frames in 0.6 seconds show as 50.
    _fps = static_cast<float>(_frames / _elapsed);
    if (_text) _text->SetText(fmt::format("{:.0f} FPS  {:.1f} ms max", _fps, _slowest * 1000.0));
    _elapsed = _slowest = 0.0;
    _frames = 0;
    return true;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::FpsMonitor)
