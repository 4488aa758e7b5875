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

/// A rectangle that a repack moves to another place on its page, size unchanged.
struct AtlasMove {
    int Page = 0;
    PixelRect From;
    int ToX = 0, ToY = 0;
};

/// Where an atlas's pixels live. The atlas only lays its entries out, and tells its pixels what goes where; a layout
/// without pixels (none given) serves tests and measures. Pages are numbered as the atlas numbers them, rows from the
/// top, premultiplied RGBA.
class AtlasPixels {
public:
    virtual ~AtlasPixels() = default;
    // A page `size` pixels square joins the end. What it holds before it is written is left undefined.
    virtual void AddPage(int size) = 0;
    // `outer` turns clear and `rgba` (inner's width * height * 4 bytes) fills `inner`, which lies inside it.
    virtual void Write(int page, const PixelRect& outer, const PixelRect& inner, std::span<const uint8_t> rgba) = 0;
    // `rect` turns clear: the space an entry left.
    virtual void Clear(int page, const PixelRect& rect) = 0;
    // A repack, which keeps every entry on its page: all at once, the moves take each entry from where it was to
    // where it goes, and then each page is clear wherever no entry lies within `bands[page]` and the old entries'
    // band (both from its top left). Pages from `bands.size()` on hold nothing any more and go.
    virtual void Relayout(std::span<const PixelRect> bands, std::span<const AtlasMove> moves) = 0;
};

/// One square page's shelves: the layout only, its pixels live elsewhere.
class AtlasPage {
public:
    explicit AtlasPage(int size) : _size(size) {}

    int Size() const { return _size; }
    // The rectangle from the top left that every shelf lies in.
    PixelRect Band() const;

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

    int _size;
    std::vector<Shelf> _shelves;
    int _top = 0;
};

/// Packs pictures into pages on shelves. Freed space is taken again by later entries of a fitting height; a repack
/// lays each page's live entries out afresh on that page, which moves them, so users look placements up by id when
/// they draw. Entries stay on their page so that pixels kept elsewhere can be moved page by page, with room for one
/// page's worth beside them rather than a second set of pages.
class Atlas {
public:
    using Id = uint32_t;

    // `pixels`, when given, outlives the atlas; none keeps the layout only.
    explicit Atlas(AtlasSettings settings = {}, AtlasPixels* pixels = nullptr);

    // Hands `rgba` (premultiplied, width * height * 4 bytes) to the pixels. None when no page has room and no page may
    // be added; throws std::invalid_argument for a picture larger than a page.
    std::optional<Id> Add(int width, int height, std::span<const uint8_t> rgba);
    void Remove(Id id);
    bool Contains(Id id) const { return _entries.contains(id); }
    // Throws std::out_of_range for an id that is not in the atlas.
    AtlasPlacement Find(Id id) const;
    // Lays each page's entries out again, tallest first, and drops empty pages from the end. False (and nothing
    // moved) when some page's entries would not fit it again.
    bool Repack();

    const AtlasSettings& Settings() const { return _settings; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    size_t EntryCount() const { return _entries.size(); }

private:
    struct Entry {
        int Page = 0;
        PixelRect Outer;
    };
    std::optional<Entry> Place(std::vector<AtlasPage>& pages, int width, int height) const;
    PixelRect Inner(const PixelRect& outer) const;

    AtlasSettings _settings;
    AtlasPixels* _pixels;
    std::vector<AtlasPage> _pages;
    std::unordered_map<Id, Entry> _entries;
    Id _nextId = 1;
};

} // namespace engine
