#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Camera;
class Texture;
} // namespace engine

namespace QV::Brel::Core::Rendering {

/// Draws a camera once into a new texture, which the caller then owns.
struct CameraCaptureExtentions {
    // Only the layers of the mask are drawn; the size is the camera's pixels times the factor.
    static std::shared_ptr<engine::Texture> Capture(engine::Camera& camera, uint32_t cullingMask, float sizeFactor);
    // None when nothing draws here (no window) or the size is empty.
    static std::shared_ptr<engine::Texture> Capture(engine::Camera& camera, int pixelWidth, int pixelHeight);
};

} // namespace QV::Brel::Core::Rendering
