/*
 * Runs the engine against a headless window on a clock that this class advances itself. The
 * constructor builds the window, then the render device, then the two renderers on that device,
 * and points the engine's real-time and UTC sources at one counter, realTime. Step is the one
 * place that runs engine frames: it adds a frame's time to the counter, runs the frame and swaps.
 * Advance turns seconds into Step calls, while MoveClock and Away shift the counter without
 * running a frame. Input goes straight to engine::Input, and Screenshot draws once more and writes
 * a PNG through cairo.
 */
#include "play/OffscreenHost.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <cairo.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/time/Clock.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiRenderer.h"

namespace play {

// Members are destroyed in reverse order, so both renderers go before the device they were built
// on, and the device before the window. Keep that order when adding a member.
struct OffscreenHost::Parts {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::DrawSystem> draw;
    std::unique_ptr<engine::UiRenderer> ui;
    // The window's drawable size in pixels, not the size asked for. The renderers read it through
    // a callback, and Screenshot sizes its picture by it.
    int width = 0;
    int height = 0;
    // Seconds since start on the host's clock, and the device's wall clock at start.
    double realTime = 0.0;
    engine::DateTime startUtc;
};

OffscreenHost::OffscreenHost(int width, int height) : _parts(std::make_unique<Parts>()) {
    Parts& parts = *_parts;
    parts.window = engine::Window::Headless(width, height);
    engine::PixelSize size = parts.window->DrawableSize();
    parts.width = size.Width;
    parts.height = size.Height;
    engine::Screen::SetSize(size.Width, size.Height);
    parts.device = std::make_unique<engine::RenderDevice>();
    auto windowSize = [this] { return std::pair(_parts->width, _parts->height); };
    parts.draw = std::make_unique<engine::DrawSystem>(*parts.device, windowSize);
    parts.draw->Install();
    parts.ui = std::make_unique<engine::UiRenderer>(*parts.device, windowSize);
    parts.ui->Install();
    parts.startUtc = engine::Clock::DeviceUtcNow();
    engine::Clock::SetRealTimeSource([this] { return _parts->realTime; });
    engine::Clock::SetUtcSource([this] { return _parts->startUtc + engine::TimeSpan::FromSeconds(_parts->realTime); });
    // No sleeping between frames: the clock is ours.
    engine::Time::SetTargetFrameRate(0);
}

// Both sources capture this, so they are cleared here, while _parts still exists; a later clock
// read would otherwise go through a dead object.
OffscreenHost::~OffscreenHost() {
    engine::Clock::SetRealTimeSource({});
    engine::Clock::SetUtcSource({});
}

void OffscreenHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The counter moves before the frame runs, so code that reads the clock during the frame
        // already sees that frame's 1/60 s.
        _parts->realTime += FrameSeconds();
        engine::Runtime::Frame(FrameSeconds());
        _parts->window->Swap();
    }
}

// Rounds up to whole frames: 0.02 s is 1.2 frames, so 2 run. Zero or less runs none.
void OffscreenHost::Advance(double seconds) {
    if (seconds <= 0.0) return;
    // A little slack so that 0.5 s at 60 frames a second is 30 frames, not 31.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds() - 1e-6)));
}

// The jump happens while paused and no frame runs in between, so the game meets the missing time
// on its clocks and not as one long frame.
void OffscreenHost::Away(double seconds) {
    Pause(true);
    MoveClock(seconds);
    Pause(false);
}

void OffscreenHost::MoveClock(double seconds) {
    if (seconds > 0.0) _parts->realTime += seconds;
}

void OffscreenHost::Press(int finger, engine::Vector2 point) {
    engine::Input::PointerDown(finger, point);
}

void OffscreenHost::Move(int finger, engine::Vector2 point) {
    engine::Input::PointerMove(finger, point);
}

void OffscreenHost::Release(int finger, engine::Vector2 point) {
    engine::Input::PointerUp(finger, point);
}

bool OffscreenHost::Key(std::string_view name, bool down) {
    engine::Key key = engine::KeyFromName(name);
    if (key == engine::Key::None) return false;
    engine::Input::KeyChanged(key, down);
    return true;
}

void OffscreenHost::Type(std::string_view text) {
    engine::Input::TextTyped(text);
}

void OffscreenHost::Pause(bool paused) {
    // Input is cancelled on the way into a pause and before it takes effect; resuming cancels
    // nothing.
    if (paused) engine::Input::CancelAll();
    engine::Runtime::SetPaused(paused);
}

void OffscreenHost::Quit() {
    if (engine::Runtime::IsQuitting()) return;
    engine::Runtime::SetPaused(true);
    engine::Runtime::Quit();
}

void OffscreenHost::Screenshot(const std::string& path) {
    Parts& parts = *_parts;
    // Draws the current state again rather than reading a back buffer that a swap may have left undefined.
    parts.draw->DrawFrame();
    parts.ui->DrawFrame();
    std::vector<engine::Color32> pixels = parts.device->ReadPixels(nullptr, {0, 0, parts.width, parts.height});
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, parts.width, parts.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Rows are addressed by cairo's stride, which may be wider than the pixels need. With a height
    // of 720, row 0 read from the device lands in row 719 of the picture.
    for (int y = 0; y < parts.height; ++y) {
        // GL rows run bottom up, PNG rows top down.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(parts.height - 1 - y) * stride);
        for (int x = 0; x < parts.width; ++x) {
            engine::Color32 c = pixels[static_cast<size_t>(y) * parts.width + x];
            // A screen has no see-through parts: the picture is opaque.
            row[x] = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
        }
    }
    // Cairo must be told that its pixels were written directly.
    cairo_surface_mark_dirty(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    // The surface is released before the status is checked, so a failed write does not leak it
    // when the exception leaves.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}

} // namespace play
