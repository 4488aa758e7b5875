#include "engine/host/Window.h"

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>

#include "engine/render/GlContext.h"

namespace engine {

struct Window::Native {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
};

namespace {

std::runtime_error SdlError(const char* what) {
    return std::runtime_error(fmt::format("window: {}: {}", what, SDL_GetError()));
}

// The software renderer takes a texture's pixels from the C heap. glibc maps a large block of its own and gives it
// back when freed, but once it has freed one it raises that size to the block's, up to 32 MB, and trims the heap only
// when twice that lies free at its top: the spare texture of each later atlas repack (some megabytes, as tall as a
// page's used part) then stayed resident, more or less of it as the frees fell. Fixed sizes keep both from moving.
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    static const bool once = [] {
        // At 1 MB the home's logic took a fifth of a millisecond more a frame: blocks it allocates every frame came
        // fresh from the system, page by page, each time.
        constexpr int MappedFrom = 4 << 20;
        mallopt(M_MMAP_THRESHOLD, MappedFrom);
        mallopt(M_TRIM_THRESHOLD, MappedFrom);
        return true;
    }();
    (void)once;
#endif
}

#if defined(SDL_VIDEO_DRIVER_X11)
// A window destroyed from outside, past the window manager, leaves the video driver calling on a dead id, and
// Xlib's own handler ends the process for that. It is the player closing the window: note it and carry on.
XID watchedWindow = 0;
Display* watchedDisplay = nullptr;
bool windowLost = false;
XErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (watchedWindow != 0 && error->resourceid == watchedWindow) {
        windowLost = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

void WatchForDestruction(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedWindow = info.info.x11.window;
    watchedDisplay = info.info.x11.display;
    windowLost = false;
    XErrorHandler previous = XSetErrorHandler(&OnXError);
    if (previous != &OnXError) previousHandler = previous;
}

// The driver's last requests on a lost window fail once they reach the server; take those answers while this
// handler is still the one in place, since the driver puts back Xlib's own when it closes the display.
void StopWatching() {
    if (watchedDisplay) XSync(watchedDisplay, False);
    watchedWindow = 0;
    watchedDisplay = nullptr;
}
#else
bool windowLost = false;
void WatchForDestruction(SDL_Window*) {}
void StopWatching() {}
#endif

} // namespace

Window::Window(const WindowSettings& settings) : _native(std::make_unique<Native>()) {
    KeepLargeBlocksMapped();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot start the video driver");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.Visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;

    _native->Handle = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.Width, settings.Height, flags);
    if (!_native->Handle) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("cannot open a window");
    }
    _native->Context = SDL_GL_CreateContext(_native->Handle);
    if (!_native->Context) {
        SDL_DestroyWindow(_native->Handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("cannot make a GL ES 3.0 context with a stencil");
    }
    SDL_GL_MakeCurrent(_native->Handle, _native->Context);
    GlContext::Changed();
    WatchForDestruction(_native->Handle);
    // Frame pacing is the loop's job; a blocking swap would hide its timing.
    SDL_GL_SetSwapInterval(0);
}

std::unique_ptr<Window> Window::Headless(int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Nothing reads a hidden window's quit events, so SDL's own handlers would swallow SIGTERM and SIGINT; without
    // them a stop or a time-out ends the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<Window>(
        WindowSettings{.Title = "headless", .Width = width, .Height = height, .Resizable = false, .Visible = false});
}

Window::~Window() {
    SDL_GL_MakeCurrent(_native->Handle, nullptr);
    SDL_GL_DeleteContext(_native->Context);
    GlContext::Changed();
    SDL_DestroyWindow(_native->Handle);
    StopWatching();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsGone() const {
    return windowLost;
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_native->Handle, &size.Width, &size.Height);
    return size;
}

void Window::Swap() {
    if (_beforeSwap) _beforeSwap();
    SDL_GL_SwapWindow(_native->Handle);
}

void Window::SetPresenter(std::function<void()> beforeSwap, std::function<void()> shownAgain) {
    _beforeSwap = std::move(beforeSwap);
    _shownAgain = std::move(shownAgain);
}

void Window::ShownAgain() {
    if (_shownAgain) _shownAgain();
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(_native->Handle, _native->Context);
}

void Window::SetSize(PixelSize size) {
    SDL_SetWindowSize(_native->Handle, size.Width, size.Height);
}

uint32_t Window::Id() const {
    return SDL_GetWindowID(_native->Handle);
}

std::string Window::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

} // namespace engine
