#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// The testers' frame-rate monitor: frames a second and the slowest frame of the last half second, in real time.
class FpsMonitor : public engine::Component {
public:
    static void Describe(engine::Type<FpsMonitor>& type);

    static constexpr double Period = 0.5;

    // Counts one frame that took `seconds`; true when a new figure is shown.
    bool Count(double seconds);
    float FramesPerSecond() const { return _fps; }

private:
    void OnUpdate() override;

    engine::Ref<engine::Text> _text;
    double _elapsed = 0.0, _slowest = 0.0, _lastRealTime = -1.0;
    int _frames = 0;
    float _fps = 0.0f;
};

} // namespace JX::Shell
