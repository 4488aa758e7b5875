#include "engine/render/AtlasTextures.h"

#include <cstring>

#include "engine/vector/Atlas.h"

namespace engine {

static_assert(sizeof(Color32) == 4, "atlas pages are read as Color32 rows");

void AtlasTextures::Sync() {
    while (Count() > _atlas.PageCount()) {
        _retired.push_back(std::move(_pages.back()));
        _pages.pop_back();
    }
    for (int index = 0; index < _atlas.PageCount(); ++index) {
        AtlasPage& page = _atlas.Page(index);
        auto pixels = page.Pixels();
        // A new page's texture holds nothing yet: the atlas marks every pixel a sample can reach as changed, so only
        // the part in use goes up, and the rest takes no memory.
        if (index >= Count()) _pages.push_back(Texture::Unfilled(page.Size(), page.Size()));
        std::optional<PixelRect> dirty = page.Dirty();
        if (!dirty || dirty->Empty()) continue;
        _scratch.resize(size_t(dirty->Width) * dirty->Height);
        for (int row = 0; row < dirty->Height; ++row)
            std::memcpy(&_scratch[size_t(row) * dirty->Width],
                        &pixels[(size_t(dirty->Y + row) * page.Size() + dirty->X) * 4], size_t(dirty->Width) * 4);
        // The texture's row y holds the page's row y, so the rectangle keeps its numbers.
        _pages[index]->Update({dirty->X, dirty->Y, dirty->Width, dirty->Height}, _scratch, AlphaForm::Premultiplied);
        _uploaded += _scratch.size();
        page.ClearDirty();
    }
}

std::shared_ptr<Texture> AtlasTextures::Page(int index) const {
    return index >= 0 && index < Count() ? _pages[index] : nullptr;
}

} // namespace engine
