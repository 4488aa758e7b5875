#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/time/DateTime.h"
#include "engine/host/EngineServices.h"
#include "engine/math/Vector.h"

namespace engine {

class Window;

/// How a stepped host starts.
struct SteppedSettings {
    int Width = 1280;
    int Height = 720;
    // The longest side the window may be resized to later: the offscreen surface is made this large at the start,
    // and takes its memory whether or not it is used. Never less than the window's own sides.
    int ReservedSide = 1920;
    // Real time that each step moves on.
    double FrameSeconds = 1.0 / 60.0;
    // The device clock at the first frame; none: the machine's clock at start.
    std::optional<DateTime> StartUtc;
    ServicesSettings Services;
    // Runs before each step moves the clocks: a driver serves its loopback peers here, and may wait, clocks held.
    std::function<void()> BeforeFrame;
};

/// Runs the game offscreen on a stepped clock, as fast as the machine goes: each step is one frame of a fixed real
/// time. It owns the real-time and device clocks, so time away can pass in an instant; fingers, keys, pause and quit
/// arrive as the desktop host delivers them. Tests and the play driver act through it.
class SteppedHost {
public:
    explicit SteppedHost(SteppedSettings settings = {});
    ~SteppedHost();
    SteppedHost(const SteppedHost&) = delete;
    SteppedHost& operator=(const SteppedHost&) = delete;

    // Runs frames; while paused the clocks move on and no frame runs, as when minimised.
    void Step(int frames = 1);
    // Steps until at least `seconds` of real time have passed.
    void Advance(double seconds);
    // Pause, the clocks moved on by `seconds`, then resume; no frame runs in between.
    void Away(double seconds);
    void Pause(bool paused);
    // Pause, then quit; pending service calls get a bounded time to finish. Steps after it do nothing.
    void Quit();
    bool HasQuit() const { return _quit; }

    // Points are screen pixels, origin bottom left, y up. Each lands in the next frame.
    void Press(int finger, Vector2 point);
    void Move(int finger, Vector2 point);
    void Release(int finger, Vector2 point);
    // A key by its name ("Escape", "A"); an unknown name throws std::invalid_argument.
    void Key(std::string_view name, bool down);
    void Type(std::string_view text);

    // The last frame drawn, as a PNG; throws std::runtime_error when it cannot be written.
    void Screenshot(const std::filesystem::path& path);
    // Up to 1920 px a side, or the larger side it started with; larger throws std::invalid_argument.
    void Resize(int width, int height);

    double RealTime() const { return _realTime; }
    DateTime UtcNow() const;
    double FrameSeconds() const { return _frameSeconds; }
    EngineServices& Services() { return *_services; }

private:
    void MoveClocks(double seconds);

    double _frameSeconds;
    std::function<void()> _beforeFrame;
    double _realTime = 0.0;
    DateTime _startUtc;
    int _reservedSide = 0;
    bool _quit = false;
    std::unique_ptr<Window> _window;
    std::unique_ptr<EngineServices> _services;
};

} // namespace engine
