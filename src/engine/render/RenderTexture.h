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
    // Colour of its own over `depthOf`'s depth and stencil, which stay that target's: for a second target drawn in
    // turns with it, where every draw clears what it tests first. `depthOf` outlives it and is not smaller.
    RenderTexture(int width, int height, const RenderTexture& depthOf);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _color->Width(); }
    int Height() const { return _color->Height(); }
    const std::shared_ptr<Texture>& ColorTexture() const { return _color; }
    uint32_t Framebuffer() const { return _framebuffer; }

private:
    void Attach(std::shared_ptr<Texture> color, int width, int height, uint32_t depthStencil);

    std::shared_ptr<Texture> _color;
    uint32_t _framebuffer = 0;
    uint32_t _stencil = 0; // its own depth and stencil; none when another target's are attached
    uint64_t _context = GlContext::Current();
};

} // namespace engine
