#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/vector/Atlas.h"

namespace engine {

/// An atlas's pages kept on the GPU only: pictures go straight up into page textures, and a repack moves them on
/// their page through one spare texture, so no page is also held in main memory and a repack never holds a second
/// set of pages. Texture row y is the page's row y (v = 0 is a page's first row). Textures of pages that a repack
/// dropped stay alive until ReleaseRetired, since this frame's draw lists may still point at them. Every call needs
/// the device's GL context current.
class AtlasTextures : public AtlasPixels {
public:
    AtlasTextures() = default;
    ~AtlasTextures() override;
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    void AddPage(int size) override;
    void Write(int page, const PixelRect& outer, const PixelRect& inner, std::span<const uint8_t> rgba) override;
    void Clear(int page, const PixelRect& rect) override;
    void Relayout(std::span<const PixelRect> bands, std::span<const AtlasMove> moves) override;

    // Called before a picture's place is cleared or pictures move: a draw already handed over but not yet drawn may
    // still show them where they were.
    std::function<void()> BeforeTakingAway;

    // Call once no draw list refers to dropped pages any more: after the frame's drawing.
    void ReleaseRetired() { _retired.clear(); }

    // Null for a page the atlas does not have.
    std::shared_ptr<Texture> Page(int index) const;
    int Count() const { return static_cast<int>(_pages.size()); }

private:
    void ClearIn(Texture& texture, const PixelRect& rect);
    // Copies `from` on `source` to (x, y) on `target`; `source` is attached for reading first when it is not yet.
    void Copy(const Texture& source, const PixelRect& from, Texture& target, int x, int y);

    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<std::shared_ptr<Texture>> _retired;
    // Clear pixels to upload from, a few rows of a page at a time.
    std::vector<Color32> _clear;
    // Reads a texture during a repack; made on the first one.
    uint32_t _readFramebuffer = 0;
    const Texture* _attached = nullptr;
    uint64_t _context = GlContext::Current();
};

} // namespace engine
