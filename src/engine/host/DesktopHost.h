#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/host/Window.h"

namespace engine {

/// Runs the game in a window: events become touches and keys, minimising pauses, closing the window, SIGTERM and
/// SIGINT pause and then quit. Frames are paced to the target frame rate by sleeping.
class DesktopHost {
public:
    explicit DesktopHost(const WindowSettings& settings);
    ~DesktopHost();

    Window& GetWindow() { return *_window; }
    // Runs frames until the game quits; returns the process's exit status.
    int Run();
    // Asks the loop to end after this frame, as closing the window does.
    void RequestQuit();
    // A message box for a start that cannot go on; also fine without a window or a display.
    static void ShowError(const std::string& title, const std::string& message);
    // Called once after the quit has been delivered, so that pending service calls can finish.
    std::function<void()> OnShutdown;

private:
    void PumpEvents();
    // The small finger number of a touch-screen finger; -1 for one that is not down.
    int FingerSlot(int64_t systemId, bool down);
    std::vector<int64_t> _fingers;
    std::unique_ptr<Window> _window;
    bool _quit = false;
    bool _minimised = false;
};

} // namespace engine
