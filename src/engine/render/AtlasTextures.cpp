#include "engine/render/AtlasTextures.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/Gl.h"

namespace engine {

static_assert(sizeof(Color32) == 4, "atlas pixels go up as Color32 rows");

namespace {

// The most clear pixels uploaded at once: a few rows of a page, so clearing keeps no page-sized buffer.
constexpr size_t ClearPixels = 2048 * 16;

std::span<const Color32> AsColors(std::span<const uint8_t> rgba) {
    return {reinterpret_cast<const Color32*>(rgba.data()), rgba.size() / 4};
}

} // namespace

AtlasTextures::~AtlasTextures() {
    if (_readFramebuffer && _context == GlContext::Current()) glDeleteFramebuffers(1, &_readFramebuffer);
}

void AtlasTextures::AddPage(int size) {
    // Only what pictures reach is ever written; the software driver still takes the whole page at once.
    _pages.push_back(Texture::Unfilled(size, size));
}

void AtlasTextures::Write(int page, const PixelRect& outer, const PixelRect& inner, std::span<const uint8_t> rgba) {
    Texture& texture = *_pages.at(size_t(page));
    // The padding round the picture: the rows above and below it, then the columns beside it.
    ClearIn(texture, {outer.X, outer.Y, outer.Width, inner.Y - outer.Y});
    ClearIn(texture, {outer.X, inner.Bottom(), outer.Width, outer.Bottom() - inner.Bottom()});
    ClearIn(texture, {outer.X, inner.Y, inner.X - outer.X, inner.Height});
    ClearIn(texture, {inner.Right(), inner.Y, outer.Right() - inner.Right(), inner.Height});
    texture.Update({inner.X, inner.Y, inner.Width, inner.Height}, AsColors(rgba), AlphaForm::Premultiplied);
}

void AtlasTextures::Clear(int page, const PixelRect& rect) {
    if (BeforeTakingAway) BeforeTakingAway();
    ClearIn(*_pages.at(size_t(page)), rect);
}

void AtlasTextures::ClearIn(Texture& texture, const PixelRect& rect) {
    if (rect.Empty()) return;
    const int rows = std::max(1, int(ClearPixels / size_t(rect.Width)));
    for (int y = rect.Y; y < rect.Bottom(); y += rows) {
        const int height = std::min(rows, rect.Bottom() - y);
        const size_t count = size_t(rect.Width) * size_t(height);
        if (_clear.size() < count) _clear.assign(count, Color32{0, 0, 0, 0});
        texture.Update({rect.X, y, rect.Width, height}, std::span(_clear).first(count), AlphaForm::Premultiplied);
    }
}

void AtlasTextures::Copy(const Texture& source, const PixelRect& from, Texture& target, int x, int y) {
    if (_attached != &source) {
        _attached = &source;
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.Handle(), 0);
        if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("an atlas page cannot be read for a repack");
    }
    target.ContentChanged();
    glBindTexture(GL_TEXTURE_2D, target.Handle());
    // The framebuffer's row y is the texture's row y, as the page's rows are: the rectangle keeps its numbers.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, from.X, from.Y, from.Width, from.Height);
}

void AtlasTextures::Relayout(std::span<const PixelRect> bands, std::span<const AtlasMove> moves) {
    if (BeforeTakingAway) BeforeTakingAway();
    if (!_readFramebuffer) glGenFramebuffers(1, &_readFramebuffer);
    GLint previousRead = 0, previousTexture = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _readFramebuffer);
    _attached = nullptr;
    auto restore = [&] {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        _attached = nullptr;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    };
    try {
        // One page at a time: what stays is put aside where it lies, the page is cleared over the old and the new
        // bands, and every entry comes back at its new place. The spare is as tall as the tallest page's old band.
        std::vector<PixelRect> old(bands.size());
        int tallest = 0;
        for (const AtlasMove& move : moves) {
            if (move.Page < 0 || size_t(move.Page) >= bands.size() || move.Page >= Count())
                throw std::out_of_range(fmt::format("a repack moves an entry of atlas page {}", move.Page));
            PixelRect& band = old[size_t(move.Page)];
            band = {0, 0, std::max(band.Width, move.From.Right()), std::max(band.Height, move.From.Bottom())};
            tallest = std::max(tallest, band.Height);
        }
        std::shared_ptr<Texture> spare = tallest > 0 ? Texture::Unfilled(_pages.front()->Width(), tallest) : nullptr;
        for (size_t page = 0; page < bands.size() && page < _pages.size(); ++page) {
            Texture& texture = *_pages[page];
            for (const AtlasMove& move : moves)
                if (size_t(move.Page) == page) Copy(texture, move.From, *spare, move.From.X, move.From.Y);
            const PixelRect& band = bands[page];
            ClearIn(texture, {0, 0, std::max(band.Width, old[page].Width), std::max(band.Height, old[page].Height)});
            for (const AtlasMove& move : moves)
                if (size_t(move.Page) == page) Copy(*spare, move.From, texture, move.ToX, move.ToY);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    while (Count() > int(bands.size())) {
        _retired.push_back(std::move(_pages.back()));
        _pages.pop_back();
    }
}

std::shared_ptr<Texture> AtlasTextures::Page(int index) const {
    return index >= 0 && index < Count() ? _pages[size_t(index)] : nullptr;
}

} // namespace engine
