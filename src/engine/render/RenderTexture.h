#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

/// An offscreen target with colour and an 8-bit stencil, whose colour is a texture that later draws can sample.
class RenderTexture {
public:
    // Throws std::runtime_error when the driver refuses the framebuffer. Not `cleared`, its pixels are undefined until
    // drawn, and no cleared copy of them is made on our side.
    RenderTexture(int width, int height, bool cleared = true);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _color->Width(); }
    int Height() const { return _color->Height(); }
    const std::shared_ptr<Texture>& ColorTexture() const { return _color; }
    uint32_t Framebuffer() const { return _framebuffer; }

private:
    std::shared_ptr<Texture> _color;
    uint32_t _framebuffer = 0;
    uint32_t _stencil = 0;
    uint64_t _context = GlContext::Current();
};

} // namespace engine
