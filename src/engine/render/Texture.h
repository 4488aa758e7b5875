#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Color.h"
#include "engine/render/ContentVersion.h"
#include "engine/render/GlContext.h"

namespace engine {

/// A rectangle of whole pixels from its lower left corner.
struct PixelRegion {
    int X = 0, Y = 0, Width = 0, Height = 0;
    friend bool operator==(const PixelRegion&, const PixelRegion&) = default;
};

/// Whether pixel colours already carry their alpha (the form blending wants) or are to be multiplied on upload.
enum class AlphaForm : uint8_t { Straight, Premultiplied };

enum class TextureWrap : uint8_t { Clamp, Repeat };

/// An RGBA8 texture on the GPU, sampled linearly and stored premultiplied; rows run bottom to top.
class Texture {
public:
    // `pixels` may be empty (the texture starts transparent) or hold width x height pixels.
    Texture(int width, int height, std::span<const Color32> pixels = {}, AlphaForm form = AlphaForm::Straight);
    ~Texture();
    // Storage whose pixels stay undefined until written, for a texture that writes every pixel it samples first: no
    // cleared copy is made on our side. Mesa's software driver still fills the whole texture when it is made.
    static std::shared_ptr<Texture> Unfilled(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint32_t Handle() const { return _handle; }

    // Replaces a sub-rectangle, as an atlas page gains a sprite. Throws std::out_of_range when it leaves the texture
    // or the pixel count does not match.
    void Update(PixelRegion rect, std::span<const Color32> pixels, AlphaForm form = AlphaForm::Straight);
    void SetWrap(TextureWrap wrap);
    TextureWrap Wrap() const { return _wrap; }
    // Whether every pixel is known to be fully opaque: given so when made, and kept so by every update since.
    bool Opaque() const { return _opaque; }
    // Moves whenever the pixels or their sampling change: by an update, a change of wrap, a draw into it, a copy.
    uint64_t Version() const { return _version; }
    // For writes that do not go through the texture: a draw into its target, a copy into it on the GPU.
    void ContentChanged() { _version = NextContentVersion(); }

private:
    friend class RenderTexture;
    // Adopts a texture that a render target made.
    Texture(uint32_t handle, int width, int height);

    uint32_t _handle = 0;
    uint64_t _context = GlContext::Current();
    int _width = 0;
    int _height = 0;
    TextureWrap _wrap = TextureWrap::Clamp;
    bool _opaque = false;
    uint64_t _version = NextContentVersion();
};

} // namespace engine
