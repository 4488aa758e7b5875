#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// How a window opens.
struct WindowSettings {
    std::string Title = "Gorb";
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    bool Resizable = true;
    // Shown on screen; a hidden window still draws into its back buffer.
    bool Visible = true;
};

/// A size in whole pixels.
struct PixelSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

/// A window with a current GL ES 3.0 context (8-bit stencil, no vsync); the context lives as long as the window.
class Window {
public:
    // Throws std::runtime_error naming what failed (no video driver, no GL ES 3 context).
    explicit Window(const WindowSettings& settings);
    // A hidden window on the offscreen video driver: draws without any display, for tests and tools. SIGTERM and
    // SIGINT keep their default action and end the process.
    static std::unique_ptr<Window> Headless(int width = 1280, int height = 720);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize DrawableSize() const;
    // Runs the presenter's `beforeSwap` (which puts the finished frame in the back buffer), then swaps.
    void Swap();
    // What draws for this window: `beforeSwap` runs before each swap, `shownAgain` once the window shows again after
    // it was hidden or minimised, when what it showed may be gone.
    void SetPresenter(std::function<void()> beforeSwap, std::function<void()> shownAgain);
    void ShownAgain();
    void MakeCurrent();
    // In window units; the drawable follows once the driver has resized it.
    void SetSize(PixelSize size);
    // The id that the video driver puts on this window's events.
    uint32_t Id() const;
    // Destroyed from outside the program, as a close that bypasses the window manager does.
    bool IsGone() const;
    // The name of the video driver in use ("x11", "wayland", "offscreen", ...).
    std::string VideoDriver() const;

private:
    struct Native;
    std::unique_ptr<Native> _native;
    std::function<void()> _beforeSwap;
    std::function<void()> _shownAgain;
};

} // namespace engine
