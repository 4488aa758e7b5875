/*
 * Uploads pixels to GL textures, multiplying colours by alpha first when they arrive straight, so
 * that what is stored is premultiplied. Sizes and pixel counts are checked before any GL call.
 * Update and SetWrap move the content version, which lets a holder of an older version notice the
 * change, and each call that touches the texture leaves it bound to GL_TEXTURE_2D.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Gl.h"

namespace engine {

namespace {

// Premultiplied copies when asked for; otherwise the caller's pixels go up as they are.
const void* Prepare(std::span<const Color32> pixels, AlphaForm form, std::vector<Color32>& scratch) {
    // This returns the caller's own memory, while the other path returns a pointer into `scratch`;
    // whichever it is must stay alive and unchanged until the upload is done.
    if (form == AlphaForm::Premultiplied) return pixels.data();
    scratch.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        Color32 p = pixels[i];
        // Rounded, so an opaque pixel keeps its exact colour.
        auto mul = [a = p.a](uint8_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
        // Colour 200 at alpha 128 becomes (25600 + 127) / 255 = 100; at alpha 255 it stays 200.
        // Alpha itself is not altered.
        scratch[i] = {mul(p.r), mul(p.g), mul(p.b), p.a};
    }
    return scratch.data();
}

// An empty span counts as all opaque, which is why the constructor tests for emptiness separately.
bool AllOpaque(std::span<const Color32> pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](Color32 p) { return p.a == 255; });
}

} // namespace

Texture::Texture(int width, int height, std::span<const Color32> pixels, AlphaForm form)
    : _width(width), _height(height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::invalid_argument(fmt::format("texture: bad size {}x{}", width, height));
    size_t count = static_cast<size_t>(width) * height;
    if (!pixels.empty() && pixels.size() != count)
        throw std::invalid_argument(
            fmt::format("texture: {}x{} needs {} pixels, got {}", width, height, count, pixels.size()));
    std::vector<Color32> scratch;
    // Without pixels a fully transparent image is uploaded, and `form` has no effect since zeros
    // are the same in both forms.
    if (pixels.empty()) scratch.assign(count, Color32{0, 0, 0, 0});
    const void* data = pixels.empty() ? scratch.data() : Prepare(pixels, form, scratch);
    _opaque = !pixels.empty() && AllOpaque(pixels);

    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Rows are tightly packed, with no padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // GL's default minifying filter expects mipmaps; with only level 0 present the texture would
    // be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Takes over the handle, which the destructor will delete. Opacity stays false because nothing is
// known about the pixels.
Texture::Texture(uint32_t handle, int width, int height) : _handle(handle), _width(width), _height(height) {}

std::shared_ptr<Texture> Texture::Unfilled(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::invalid_argument(fmt::format("texture: bad size {}x{}", width, height));
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // A null pointer reserves storage without uploading anything.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<Texture>(new Texture(handle, width, height));
}

Texture::~Texture() {
    // Handles are valid only in their own context; deleting this number in a later one could
    // destroy an unrelated texture.
    if (_handle && _context == GlContext::Current()) glDeleteTextures(1, &_handle);
}

void Texture::Update(PixelRegion rect, std::span<const Color32> pixels, AlphaForm form) {
    if (rect.X < 0 || rect.Y < 0 || rect.Width < 0 || rect.Height < 0 || rect.X + rect.Width > _width ||
        rect.Y + rect.Height > _height)
        throw std::out_of_range(fmt::format("texture: rectangle {},{} {}x{} leaves the {}x{} texture", rect.X, rect.Y,
                                            rect.Width, rect.Height, _width, _height));
    if (pixels.size() != static_cast<size_t>(rect.Width) * rect.Height)
        throw std::out_of_range(fmt::format("texture: {}x{} rectangle needs {} pixels, got {}", rect.Width, rect.Height,
                                            rect.Width * rect.Height, pixels.size()));
    // A rectangle of zero area with no pixels is accepted but leaves the version and opacity as
    // they were.
    if (pixels.empty()) return;
    ContentChanged();
    // Opacity can only be lost here: once a translucent pixel has been written, later opaque
    // updates do not restore it, even if they cover the whole texture.
    _opaque = _opaque && AllOpaque(pixels);
    std::vector<Color32> scratch;
    const void* data = Prepare(pixels, form, scratch);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.X, rect.Y, rect.Width, rect.Height, GL_RGBA, GL_UNSIGNED_BYTE, data);
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    // The version moves even when the wrap mode is the one already set.
    ContentChanged();
    GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

} // namespace engine
