/*
 * Builds framebuffers that draw into a texture, over a depth-stencil renderbuffer either made here
 * or borrowed from another target. Both constructors end in Attach, which joins the parts and
 * checks them. `_stencil` is non-zero only for a renderbuffer made here, and cleanup relies on
 * that.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/Gl.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool cleared) {
    // Texture's own constructor checks the size and leaves the texture transparent.
    auto color = cleared ? std::make_shared<Texture>(width, height) : Texture::Unfilled(width, height);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    // Depth-stencil is the combination every GL ES 3 driver must accept.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    Attach(std::move(color), width, height, _stencil);
}

RenderTexture::RenderTexture(int width, int height, const RenderTexture& depthOf) {
    // Either side alone is enough to refuse: 800x600 over 1024x512 throws because 600 > 512, while
    // equal sizes pass.
    if (width > depthOf.Width() || height > depthOf.Height())
        throw std::invalid_argument(fmt::format("render texture {}x{}: larger than the {}x{} whose depth it shares",
                                                width, height, depthOf.Width(), depthOf.Height()));
    Attach(Texture::Unfilled(width, height), width, height, depthOf._stencil);
}

void RenderTexture::Attach(std::shared_ptr<Texture> color, int width, int height, uint32_t depthStencil) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Restored before the status is acted on, so the caller's binding survives a throw too.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when a constructor throws, so the names are freed here; a
        // borrowed depth leaves `_stencil` 0, which GL ignores.
        glDeleteRenderbuffers(1, &_stencil);
        glDeleteFramebuffers(1, &_framebuffer);
        throw std::runtime_error(fmt::format("render texture {}x{}: framebuffer incomplete ({:#x})", width, height,
                                             static_cast<unsigned>(status)));
    }
    _color = std::move(color);
}

RenderTexture::~RenderTexture() {
    // GL names belong to their context; under another one the same numbers could delete unrelated
    // objects.
    if (_context != GlContext::Current()) return;
    glDeleteRenderbuffers(1, &_stencil);
    glDeleteFramebuffers(1, &_framebuffer);
}

} // namespace engine
