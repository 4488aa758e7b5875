#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Atlas;

/// The GPU copies of an atlas's pages. Sync brings them up to date from the pages' dirty rectangles, rows as the atlas
/// keeps them (from the top, so v = 0 is a page's first row). Textures of pages that a repack dropped stay alive until
/// ReleaseRetired, since this frame's draw lists may still point at them.
class AtlasTextures {
public:
    explicit AtlasTextures(Atlas& atlas) : _atlas(atlas) {}

    void Sync();
    // Call once no draw list refers to dropped pages any more: after the frame's drawing.
    void ReleaseRetired() { _retired.clear(); }

    // Null for a page the atlas does not have.
    std::shared_ptr<Texture> Page(int index) const;
    int Count() const { return static_cast<int>(_pages.size()); }
    // Pixels sent to the GPU so far, for tests and measures.
    uint64_t UploadedPixels() const { return _uploaded; }

private:
    Atlas& _atlas;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<std::shared_ptr<Texture>> _retired;
    std::vector<Color32> _scratch;
    uint64_t _uploaded = 0;
};

} // namespace engine
