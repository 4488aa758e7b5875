#include "engine/vector/VectorCache.h"

#include <bit>

#include <fmt/format.h>

#include "engine/vector/VectorError.h"

namespace engine {

size_t VectorCache::KeyHash::operator()(const Key& key) const {
    uint64_t h = key.Image * 0x9E3779B97F4A7C15ull;
    h ^= key.Fills + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= key.Layers + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= key.Density + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return size_t(h);
}

VectorCache::VectorCache(AtlasSettings atlas, size_t byteBudget) : _atlas(atlas), _budget(byteBudget) {}

VectorDrawing VectorCache::Get(const VectorImage& image, const VectorLook& look, float density) {
    Key key{image.Id(), look.FillHash(), look.VisibilityHash(), std::bit_cast<uint32_t>(density)};
    if (auto found = _entries.find(key); found != _entries.end()) {
        ++_stats.Hits;
        _uses.splice(_uses.begin(), _uses, found->second.Use);
        return found->second.Sprite;
    }
    ++_stats.Misses;
    auto raster = image.Rasterise(look, density);
    bool opaque = !raster.Pixels.empty();
    for (size_t i = 3; i < raster.Pixels.size() && opaque; i += 4)
        opaque = raster.Pixels[i] == 255;
    VectorDrawing sprite{Store(raster), raster.Width, raster.Height, raster.Area, opaque};
    _uses.push_front(key);
    size_t bytes = size_t(raster.Width) * raster.Height * 4;
    _entries.emplace(key, Entry{sprite, bytes, _uses.begin()});
    _bytes += bytes;
    while (_bytes > _budget && _entries.size() > 1)
        EvictOldest();
    return sprite;
}

Atlas::Id VectorCache::Store(const VectorRaster& raster) {
    if (auto id = _atlas.Add(raster.Width, raster.Height, raster.Pixels)) return *id;
    // Full: first close the gaps, then give up the oldest drawings until it fits. The gaps are closed again only once
    // the drawings given up would hold this one: a repack moves every pixel, and one after each eviction made a big
    // drawing in a full atlas cost a repack per drawing it pushed out.
    const int padding = _atlas.Settings().Padding;
    const size_t needed = size_t(raster.Width + 2 * padding) * size_t(raster.Height + 2 * padding);
    size_t freed = needed;
    while (true) {
        if (freed >= needed && _atlas.EntryCount() > 0) {
            freed = 0;
            if (_atlas.Repack()) {
                ++_stats.Repacks;
                if (auto id = _atlas.Add(raster.Width, raster.Height, raster.Pixels)) return *id;
            }
        }
        if (_uses.empty())
            throw VectorError(fmt::format("a {}x{} drawing has no room in the atlas", raster.Width, raster.Height));
        freed += _entries.find(_uses.back())->second.Bytes / 4;
        EvictOldest();
        if (auto id = _atlas.Add(raster.Width, raster.Height, raster.Pixels)) return *id;
    }
}

void VectorCache::EvictOldest() {
    auto found = _entries.find(_uses.back());
    _atlas.Remove(found->second.Sprite.Entry);
    _bytes -= found->second.Bytes;
    _entries.erase(found);
    _uses.pop_back();
    ++_stats.Evictions;
}

void VectorCache::Forget(const VectorImage& image) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->first.Image != image.Id()) {
            ++it;
            continue;
        }
        _atlas.Remove(it->second.Sprite.Entry);
        _bytes -= it->second.Bytes;
        _uses.erase(it->second.Use);
        it = _entries.erase(it);
    }
}

} // namespace engine
