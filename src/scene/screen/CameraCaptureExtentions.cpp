/*
 * Renders a camera into a texture on demand. The overload with a mask and a factor lends the
 * camera another culling mask, turns its viewport into a pixel size and hands over to the other
 * overload, which draws into a temporary render target and copies the pixels out into a plain
 * texture.
 */
#include "scene/screen/CameraCaptureExtentions.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Projection.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Rendering {

namespace {
constexpr const char* ClassName = "CameraCaptureExtentions";
}

std::shared_ptr<engine::Texture> CameraCaptureExtentions::Capture(engine::Camera& camera, uint32_t cullingMask,
                                                                  float sizeFactor) {
    uint32_t mask = camera.CullingMask();
    camera.SetCullingMask(cullingMask);
    engine::PixelRegion pixels =
        engine::ViewportPixels(camera.ViewportRect(), engine::Screen::Width(), engine::Screen::Height());
    // The casts drop fractions: a 1920 by 1080 viewport at 0.5 gives 960 by 540, while a factor
    // that brings a side below 1 gives 0, which the other overload refuses.
    std::shared_ptr<engine::Texture> texture =
        Capture(camera, static_cast<int>(pixels.Width * sizeFactor), static_cast<int>(pixels.Height * sizeFactor));
    // A refused capture returns null rather than leaving early, so the camera gets its own mask
    // back then too.
    camera.SetCullingMask(mask);
    return texture;
}

std::shared_ptr<engine::Texture> CameraCaptureExtentions::Capture(engine::Camera& camera, int pixelWidth,
                                                                  int pixelHeight) {
    engine::DrawSystem* draw = engine::DrawSystem::Installed();
    if (!draw || pixelWidth <= 0 || pixelHeight <= 0) {
        GameLogger::LogError(ClassName, "Cannot capture " + camera.Name() + ": nothing draws or the size is empty",
                             &camera);
        return nullptr;
    }
    auto target = std::make_shared<engine::RenderTexture>(pixelWidth, pixelHeight);
    camera.SetTargetTexture(target);
    draw->RenderNow(camera);
    // The local pointer keeps the target alive for the read below once the camera has let go of
    // it.
    camera.SetTargetTexture(nullptr);
    std::vector<engine::Color32> pixels = draw->ReadPixels(*target);
    return std::make_shared<engine::Texture>(pixelWidth, pixelHeight, pixels, engine::AlphaForm::Premultiplied);
}

} // namespace QV::Brel::Core::Rendering
