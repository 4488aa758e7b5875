/*
 * Runs the engine in a desktop window: each pass of Run drains the SDL event queue, runs one frame
 * with the real time elapsed, swaps the window and sleeps off what is left of the frame's time.
 * PumpEvents feeds Input, Screen and the pause state, and gives pointer positions with y counting
 * up from the bottom edge. Closing the window, a termination signal and RequestQuit all set
 * `_quit`, which ends the loop; the runtime is then told to quit unless it is quitting already.
 */
#include "engine/host/DesktopHost.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// A signal handler may do little more than write a flag of this type; PumpEvents reads it and sets
// `_quit`.
volatile std::sig_atomic_t signalled = 0;
void OnSignal(int) {
    signalled = 1;
}

Key KeyOf(SDL_Keycode code) {
    // Relies on Key::A to Key::Z being consecutive, as SDL's letter codes are: SDLK_c gives Key::A
    // + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F1: return Key::F1;
    case SDLK_BACKQUOTE: return Key::Backquote;
    default: return Key::None;
    }
}
} // namespace

DesktopHost::DesktopHost(const WindowSettings& settings) : _window(std::make_unique<Window>(settings)) {
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    PixelSize size = _window->DrawableSize();
    Screen::SetSize(size.Width, size.Height);
    float dpi = 0.0f;
    // When SDL cannot tell the density, Screen keeps the value it had.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    Screen::SetClass(DeviceClass::Desktop);
    // SDL sends the SDL_TEXTINPUT events handled in PumpEvents only while text input is on.
    SDL_StartTextInput();
}

DesktopHost::~DesktopHost() = default;

void DesktopHost::RequestQuit() {
    _quit = true;
}

void DesktopHost::PumpEvents() {
    SDL_Event event;
    int height = Screen::Height();
    // SDL counts y down from the top: with a height of 720, y = 700 becomes 20. `height` is
    // captured by reference, so a resize applies to the later events of the same pump.
    auto point = [&](int x, int y) { return Vector2(static_cast<float>(x), static_cast<float>(height - y)); };
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                _minimised = true;
                // The release of a held button or finger may not arrive while the window is away,
                // so presses are dropped now.
                Input::CancelAll();
                Runtime::SetPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
                _window->ShownAgain();
                // A shown event can come without a minimise before it; only a pause made here is
                // lifted.
                if (_minimised) {
                    _minimised = false;
                    Runtime::SetPaused(false);
                }
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                _window->ShownAgain();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                PixelSize size = _window->DrawableSize();
                Screen::SetSize(size.Width, size.Height);
                height = size.Height;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::CancelAll();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; the finger cases handle
            // those, so counting them here would press twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Input::PointerDown(Input::MouseFingerId, point(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(Input::MouseFingerId, point(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::PointerMove(Input::MouseFingerId, point(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // On a 1280 by 720 screen a touch at (0.25, 0.25) lands at (320, 540).
        case SDL_FINGERUP: {
            // Touch screens report normalised positions; finger ids count from 0 like a device's.
            Vector2 at{event.tfinger.x * Screen::Width(), (1.0f - event.tfinger.y) * Screen::Height()};
            int finger = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            // A motion or release of a finger that holds no slot is ignored.
            if (finger < 0) break;
            if (event.type == SDL_FINGERDOWN)
                Input::PointerDown(finger, at);
            else if (event.type == SDL_FINGERMOTION)
                Input::PointerMove(finger, at);
            else {
                Input::PointerUp(finger, at);
                // Freed only after PointerUp has used the number; the next finger down may take
                // it.
                _fingers[finger] = -1;
            }
            break;
        }
        case SDL_KEYDOWN:
            // A held key counts as one press; its repeated characters still arrive as text input.
            if (!event.key.repeat) Input::KeyChanged(KeyOf(event.key.keysym.sym), true);
            break;
        case SDL_KEYUP: Input::KeyChanged(KeyOf(event.key.keysym.sym), false); break;
        case SDL_TEXTINPUT: Input::TextTyped(event.text.text); break;
        default: break;
        }
    }
    if (signalled || _window->IsGone()) _quit = true;
}

int DesktopHost::Run() {
    double last = Time::RealTime();
    while (!_quit && !Runtime::IsQuitting()) {
        PumpEvents();
        // A quit found while pumping ends the loop without one more frame.
        if (_quit) break;
        if (_minimised) {
            // No frames while minimised; look for the event that restores the window ten times a second. A sleep
            // rather than the library's wait: with video drivers that cannot wait for events, that wait polls
            // every millisecond.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Keeps the time spent minimised out of the first frame after the window returns.
            last = Time::RealTime();
            continue;
        }
        double now = Time::RealTime();
        Runtime::Frame(now - last);
        last = now;
        _window->Swap();
        int rate = Time::TargetFrameRate();
        if (rate > 0) {
            // At a rate of 60 a frame has 16.7 ms; if the work and the swap took 10 ms, this
            // sleeps 6.7 ms. A rate of 0 or less sets no limit.
            double spare = 1.0 / rate - (Time::RealTime() - now);
            if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
        }
    }
    // When the runtime itself began quitting, it is not told again; OnShutdown, if set, runs last
    // either way.
    if (!Runtime::IsQuitting()) {
        Runtime::SetPaused(true);
        Runtime::Quit();
    }
    if (OnShutdown) OnShutdown();
    return 0;
}

void DesktopHost::ShowError(const std::string& title, const std::string& message) {
    // No parent window is given, so the box does not depend on this host's window.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}
// Maps SDL's finger ids to small numbers, the indexes of `_fingers`, where a negative entry marks
// a free slot. A finger keeps its number until it lifts: with 0 and 1 down, lifting 0 lets the
// next finger be 0 while the other stays 1.
int DesktopHost::FingerSlot(int64_t systemId, bool down) {
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == systemId) return static_cast<int>(i);
    if (!down) return -1;
    // The lowest free number, as a device reuses them.
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] < 0) {
            _fingers[i] = systemId;
            return static_cast<int>(i);
        }
    _fingers.push_back(systemId);
    return static_cast<int>(_fingers.size() - 1);
}
} // namespace engine
