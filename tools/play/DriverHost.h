#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace play {

/// What the driver may do to the running game: the same calls a device makes, on a clock that only moves when told.
class DriverHost {
public:
    virtual ~DriverHost() = default;

    // Runs whole frames of the host's fixed frame length.
    virtual void Step(int frames) = 0;
    // Runs frames until `seconds` of game time have passed.
    virtual void Advance(double seconds) = 0;
    // Pauses, moves the real-time and device clocks on by `seconds`, and resumes.
    virtual void Away(double seconds) = 0;
    // Fingers in pixels, origin bottom left.
    virtual void Press(int finger, engine::Vector2 point) = 0;
    virtual void Move(int finger, engine::Vector2 point) = 0;
    virtual void Release(int finger, engine::Vector2 point) = 0;
    // A key by the name the input layer gives it ("Escape", "A"); false when there is no such key.
    virtual bool Key(std::string_view name, bool down) = 0;
    virtual void Type(std::string_view text) = 0;
    // Writes what the window shows now as a PNG; throws std::runtime_error when the file cannot be written.
    virtual void Screenshot(const std::string& path) = 0;
    virtual void Pause(bool paused) = 0;
    // Pause, then quit: the game hears both before anything is torn down.
    virtual void Quit() = 0;
    // Moves the device clock on without running frames, as between two processes.
    virtual void MoveClock(double seconds) = 0;
    virtual double FrameSeconds() const = 0;
};

} // namespace play
