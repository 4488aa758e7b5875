#include "engine/host/EngineServices.h"

#include "engine/assets/Content.h"
#include "engine/locale/Languages.h"
#include "engine/render/VectorArt.h"

#include <chrono>
#include <climits>
#include <thread>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Window.h"
#include "engine/net/Network.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

namespace {
// Every table under locale/ is a language; English is the default. The device's locale picks the first one.
void InstallLanguages() {
    std::vector<std::string> codes;
    for (const std::string& path : Content::List("locale/", "json"))
        codes.push_back(path.substr(7));
    if (codes.empty()) return;
    std::stable_partition(codes.begin(), codes.end(), [](const std::string& code) { return code == "en"; });
    Languages::LoadFromContent(codes);
    Languages::Active().SelectForDevice(EnvironmentLocale());
}
} // namespace

EngineServices::EngineServices(Window& window, ServicesSettings settings) : _window(window) {
    _window.MakeCurrent();
    _render = std::make_unique<RenderDevice>();
    auto windowSize = [&window] {
        PixelSize size = window.DrawableSize();
        return std::pair(size.Width, size.Height);
    };
    // A frame without a camera shows black, not what the buffer held before.
    _clearHook = Runtime::AddHook(
        FramePhase::Draw, [this] { _render->Clear(nullptr, Color::Black()); }, -1000);
    // The window's frame is drawn once every camera and canvas has handed over its list: only then is it known what
    // changed since the frame before.
    _finishHook = Runtime::AddHook(
        FramePhase::Draw, [this] { _render->FinishWindowFrame(); }, INT_MAX - 1);
    _render->SetWindowSize(windowSize);
    _window.SetPresenter([this] { _render->Present(); }, [this] { _render->RedrawWholeWindow(); });
    _draw = std::make_unique<DrawSystem>(*_render, windowSize);
    _draw->Install();
    InstallVectorDrawing(*_render);
    _ui = std::make_unique<UiRenderer>(*_render, windowSize);
    _ui->Install();

    _audio = settings.Audio ? std::move(*settings.Audio) : AudioDevice::OpenDefault();
    AudioSystem::Attach(&*_audio);

    for (const std::filesystem::path& folder : settings.ContentFolders)
        if (std::filesystem::is_directory(folder)) Content::Mount(folder);
    InstallContentLayer();
    InstallAudioAssets();
    InstallLanguages();
}

EngineServices::~EngineServices() {
    // Scenes hold textures and voices: they go while the devices they were made on are still there.
    SceneManager::EndAll();
    Resources::UnloadUnused();
    Content::UnmountAll();
    AudioSystem::Attach(nullptr);
    _audio.reset();
    _ui.reset();
    _draw.reset();
    UninstallVectorDrawing();
    Runtime::RemoveHook(_clearHook);
    Runtime::RemoveHook(_finishHook);
    _window.SetPresenter({}, {});
    _window.MakeCurrent();
    _render.reset();
}

void EngineServices::FinishPendingCalls(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Network& network = Network::Main();
    while (network.Http.Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        network.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace engine
