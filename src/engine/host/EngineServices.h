#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class DrawSystem;
class RenderDevice;
class UiRenderer;
class Window;

/// What the services bring up besides the window.
struct ServicesSettings {
    // Mounted in order; a later folder wins for the same resource path.
    std::vector<std::filesystem::path> ContentFolders = BuiltContentFolders();
    // Where sound goes: none opens the default output, or a silent device when there is none. Tests pass a loopback.
    std::optional<AudioDevice> Audio;

    // This build's content: the shipped folder, then what the build rendered from it (the sounds' WAVs).
    static std::vector<std::filesystem::path> BuiltContentFolders();
};

/// Everything a running game needs on a window, real or headless, brought up in order: the render device and the
/// drawing of cameras, the UI's drawing, the sound output, the content layer with its folders and asset kinds.
/// Going, it ends the scenes and takes it all down in reverse order; the window must outlive it.
class EngineServices {
public:
    explicit EngineServices(Window& window, ServicesSettings settings = {});
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    Window& GetWindow() { return _window; }
    RenderDevice& Render() { return *_render; }
    AudioDevice& Audio() { return *_audio; }

    // After quit: moves pending HTTP calls along until none is left or `seconds` have passed.
    static void FinishPendingCalls(double seconds);

private:
    Window& _window;
    std::unique_ptr<RenderDevice> _render;
    std::unique_ptr<DrawSystem> _draw;
    std::unique_ptr<UiRenderer> _ui;
    std::optional<AudioDevice> _audio;
    int _clearHook = -1;
    int _finishHook = -1;
};

} // namespace engine
