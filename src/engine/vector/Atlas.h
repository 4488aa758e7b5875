#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

/// A rectangle of whole pixels, from the top left of a page.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool Overlaps(const PixelRect& other) const {
        return X < other.Right() && other.X < Right() && Y < other.Bottom() && other.Y < Bottom();
    }
    PixelRect Union(const PixelRect& other) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct AtlasSettings {
    int PageSize = 2048;
    // Clear pixels kept around every entry, so filtering never reaches a neighbour.
    int Padding = 1;
    int MaxPages = 4;
};

/// Where an entry lies: its page, its pixels, and the same as texture coordinates with v = 0 at the page's first row.
struct AtlasPlacement {
    int Page = 0;
    PixelRect Pixels;
    Rect Uv;
};

/// Zeroed memory taken straight from the system: the parts never written take no memory, and all of it goes back
/// to the system when it is freed.
class ZeroedMemory {
public:
    // Throws std::bad_alloc when the system has none to give.
    explicit ZeroedMemory(size_t bytes);
    ~ZeroedMemory();
    ZeroedMemory(ZeroedMemory&& other) noexcept;
    ZeroedMemory& operator=(ZeroedMemory&& other) noexcept;
    ZeroedMemory(const ZeroedMemory&) = delete;
    ZeroedMemory& operator=(const ZeroedMemory&) = delete;

    uint8_t* Data() const { return _data; }
    size_t Size() const { return _size; }

private:
    uint8_t* _data = nullptr;
    size_t _size = 0;
};

/// One square page of premultiplied RGBA pixels, rows from the top, and the part that changed since the last upload:
/// every entry's whole rectangle, its padding too, so a copy that takes only what changed has every pixel a sample
/// can reach. A new page has changed nowhere: its clear pixels matter only where entries come.
class AtlasPage {
public:
    explicit AtlasPage(int size);

    int Size() const { return _size; }
    std::span<const uint8_t> Pixels() const { return {_pixels.Data(), _pixels.Size()}; }
    std::optional<PixelRect> Dirty() const { return _dirty; }
    void ClearDirty() { _dirty.reset(); }

private:
    friend class Atlas;
    struct Shelf {
        int Y = 0, Height = 0;
        // Free runs of the shelf as (x, width), ordered by x.
        std::vector<std::pair<int, int>> Free;
        int Used = 0;
    };

    std::optional<PixelRect> Reserve(int width, int height);
    void Release(const PixelRect& outer);
    void Write(const PixelRect& inner, std::span<const uint8_t> rgba);
    void Clear(const PixelRect& rect);
    void MarkDirty(const PixelRect& rect);

    int _size;
    ZeroedMemory _pixels;
    std::optional<PixelRect> _dirty;
    std::vector<Shelf> _shelves;
    int _top = 0;
};

/// Packs pictures into pages on shelves. Freed space is taken again by later entries of a fitting height; a repack
/// lays every live entry out afresh, which moves them, so users look placements up by id when they draw.
class Atlas {
public:
    using Id = uint32_t;

    explicit Atlas(AtlasSettings settings = {});

    // Copies `rgba` (premultiplied, width * height * 4 bytes) in. None when no page has room and no page may be
    // added; throws std::invalid_argument for a picture larger than a page.
    std::optional<Id> Add(int width, int height, std::span<const uint8_t> rgba);
    void Remove(Id id);
    bool Contains(Id id) const { return _entries.contains(id); }
    // Throws std::out_of_range for an id that is not in the atlas.
    AtlasPlacement Find(Id id) const;
    // Lays every entry out again, tallest first. False (and nothing moved) when the new layout would not fit.
    bool Repack();

    const AtlasSettings& Settings() const { return _settings; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    const AtlasPage& Page(int index) const { return _pages.at(index); }
    AtlasPage& Page(int index) { return _pages.at(index); }
    size_t EntryCount() const { return _entries.size(); }
    // Pixels held by entries, padding left out.
    size_t UsedPixels() const;

private:
    struct Entry {
        int Page = 0;
        PixelRect Outer;
    };
    std::optional<Entry> Place(int width, int height);
    PixelRect Inner(const PixelRect& outer) const;

    AtlasSettings _settings;
    std::vector<AtlasPage> _pages;
    std::unordered_map<Id, Entry> _entries;
    Id _nextId = 1;
};

} // namespace engine
