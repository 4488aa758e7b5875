#pragma once

#include <memory>

#include "play/DriverHost.h"

namespace play {

/// A hidden window on the offscreen video driver with a stepped clock: frames run as fast as they can, each counting
/// as one 60th of a second of real and device time, and the clocks move only through this host.
class OffscreenHost final : public DriverHost {
public:
    OffscreenHost(int width, int height);
    ~OffscreenHost() override;

    void Step(int frames) override;
    void Advance(double seconds) override;
    void Away(double seconds) override;
    void Press(int finger, engine::Vector2 point) override;
    void Move(int finger, engine::Vector2 point) override;
    void Release(int finger, engine::Vector2 point) override;
    bool Key(std::string_view name, bool down) override;
    void Type(std::string_view text) override;
    void Screenshot(const std::string& path) override;
    void Pause(bool paused) override;
    void Quit() override;
    void MoveClock(double seconds) override;
    double FrameSeconds() const override { return 1.0 / 60.0; }

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace play
