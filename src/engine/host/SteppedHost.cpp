#include "engine/host/SteppedHost.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/time/Clock.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
// As long as the desktop host waits for pending calls after quit.
constexpr double ShutdownSeconds = 2.0;
} // namespace

SteppedHost::SteppedHost(SteppedSettings settings)
    : _frameSeconds(settings.FrameSeconds), _beforeFrame(std::move(settings.BeforeFrame)),
      _startUtc(settings.StartUtc.value_or(Clock::DeviceUtcNow())) {
    if (!(_frameSeconds > 0.0)) throw std::invalid_argument("a stepped host's frame must last longer than 0 s");
    // The offscreen surface cannot grow later: make it big enough for the window turned either way.
    int reserve = std::max({settings.Width, settings.Height, settings.ReservedSide});
    _window = Window::Headless(reserve, reserve);
    _reservedSide = reserve;
    _window->SetSize({settings.Width, settings.Height});
    PixelSize size = _window->DrawableSize();
    Screen::SetSize(size.Width, size.Height);
    _services = std::make_unique<EngineServices>(*_window, std::move(settings.Services));
    // Last: a start that throws leaves the device's clocks in place.
    Clock::SetRealTimeSource([this] { return _realTime; });
    Clock::SetUtcSource([this] { return UtcNow(); });
}

SteppedHost::~SteppedHost() {
    _services.reset();
    _window.reset();
    Clock::SetRealTimeSource({});
    Clock::SetUtcSource({});
}

DateTime SteppedHost::UtcNow() const {
    // From the start each time, so that frames of 1/60 s add up to whole seconds of ticks.
    return _startUtc + TimeSpan::FromSeconds(_realTime);
}

void SteppedHost::MoveClocks(double seconds) {
    _realTime += seconds;
}

void SteppedHost::Step(int frames) {
    for (int i = 0; i < frames && !_quit; ++i) {
        if (_beforeFrame) _beforeFrame();
        MoveClocks(_frameSeconds);
        if (Runtime::IsPaused()) continue;
        Runtime::Frame(_frameSeconds);
        // Nothing presents these frames, and a driver left to queue them holds gigabytes of commands.
        _services->Render().EndFrame();
        if (Runtime::IsQuitting()) _quit = true;
    }
}

void SteppedHost::Advance(double seconds) {
    if (!(seconds > 0.0)) return;
    // A hair of tolerance, so 1 s at 1/60 s is 60 frames and not 61.
    Step(static_cast<int>(std::ceil(seconds / _frameSeconds - 1e-9)));
}

void SteppedHost::Away(double seconds) {
    if (_quit) return;
    bool wasPaused = Runtime::IsPaused();
    Input::CancelAll();
    Runtime::SetPaused(true);
    if (seconds > 0.0) MoveClocks(seconds);
    if (!wasPaused) Runtime::SetPaused(false);
}

void SteppedHost::Pause(bool paused) {
    if (_quit) return;
    if (paused) Input::CancelAll();
    Runtime::SetPaused(paused);
}

void SteppedHost::Quit() {
    if (_quit) return;
    _quit = true;
    if (!Runtime::IsQuitting()) {
        Runtime::SetPaused(true);
        Runtime::Quit();
    }
    EngineServices::FinishPendingCalls(ShutdownSeconds);
}

void SteppedHost::Press(int finger, Vector2 point) {
    Input::PointerDown(finger, point);
}

void SteppedHost::Move(int finger, Vector2 point) {
    Input::PointerMove(finger, point);
}

void SteppedHost::Release(int finger, Vector2 point) {
    Input::PointerUp(finger, point);
}

void SteppedHost::Key(std::string_view name, bool down) {
    engine::Key key = KeyFromName(name);
    if (key == engine::Key::None) throw std::invalid_argument(fmt::format("no key is named \"{}\"", name));
    Input::KeyChanged(key, down);
}

void SteppedHost::Type(std::string_view text) {
    Input::TextTyped(text);
}

void SteppedHost::Screenshot(const std::filesystem::path& path) {
    PixelSize size = _window->DrawableSize();
    RenderDevice& device = _services->Render();
    device.Finish();
    std::vector<Color32> pixels = device.ReadPixels(nullptr, {0, 0, size.Width, size.Height});
    // GL reads from the bottom up; a PNG starts at the top row.
    std::vector<Color32> rows(pixels.size());
    for (int y = 0; y < size.Height; ++y)
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * size.Width, size.Width,
                    rows.begin() + static_cast<ptrdiff_t>(size.Height - 1 - y) * size.Width);
    for (Color32& pixel : rows)
        pixel.a = 255;
    WritePng(path, size.Width, size.Height, rows);
}

void SteppedHost::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || width > _reservedSide || height > _reservedSide)
        throw std::invalid_argument(
            fmt::format("a stepped window is 1x1 to {0}x{0}, not {1}x{2}", _reservedSide, width, height));
    _window->SetSize({width, height});
    SDL_PumpEvents();
    PixelSize size = _window->DrawableSize();
    Screen::SetSize(size.Width, size.Height);
}

} // namespace engine
