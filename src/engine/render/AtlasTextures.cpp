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
        if (index >= Count()) {
            // A new page goes up whole.
            std::span<const Color32> all(reinterpret_cast<const Color32*>(pixels.data()), pixels.size() / 4);
            _pages.push_back(std::make_shared<Texture>(page.Size(), page.Size(), all, AlphaForm::Premultiplied));
            _uploaded += all.size();
            page.ClearDirty();
            continue;
        }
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
