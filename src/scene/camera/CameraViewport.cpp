/*
 * Converts points by way of target pixels: the camera's viewport rectangle becomes a pixel region
 * of its render texture, or of the screen when it has none, and points are scaled into or out of
 * that region. The depth in z passes through this scaling unchanged.
 */
#include "scene/camera/CameraViewport.h"

#include <utility>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Projection.h"

namespace QV::Brel::Core {

namespace {
// The pixels of the target the camera draws into.
std::pair<int, int> TargetSize(const engine::Camera& camera) {
    if (const auto& target = camera.TargetTexture()) return {target->Width(), target->Height()};
    return {engine::Screen::Width(), engine::Screen::Height()};
}
} // namespace

engine::Vector3 CameraViewport::WorldToViewportPoint(const engine::Camera& camera, engine::Vector3 world) {
    auto [width, height] = TargetSize(camera);
    engine::PixelRegion region = engine::ViewportPixels(camera.ViewportRect(), width, height);
    engine::Vector3 screen = camera.WorldToScreenPoint(world, width, height);
    // With a region that starts at 100 and is 800 wide, pixel 300 gives 0.25. An empty region
    // gives 0 instead of a division by zero.
    float x = region.Width > 0 ? (screen.x - region.X) / region.Width : 0.0f;
    float y = region.Height > 0 ? (screen.y - region.Y) / region.Height : 0.0f;
    return {x, y, screen.z};
}

engine::Vector3 CameraViewport::ViewportToWorldPoint(const engine::Camera& camera, engine::Vector3 viewport) {
    auto [width, height] = TargetSize(camera);
    engine::PixelRegion region = engine::ViewportPixels(camera.ViewportRect(), width, height);
    // The same scaling backwards: 0.25 in that region is 100 + 0.25 * 800 = 300.
    engine::Vector3 screen = {region.X + viewport.x * region.Width, region.Y + viewport.y * region.Height, viewport.z};
    return camera.ScreenToWorldPoint(screen, width, height);
}

engine::Vector3 CameraViewport::ScreenToWorldPoint(const engine::Camera& camera, engine::Vector3 screen) {
    auto [width, height] = TargetSize(camera);
    return camera.ScreenToWorldPoint(screen, width, height);
}

} // namespace QV::Brel::Core
