#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/vector/Atlas.h"
#include "engine/vector/VectorImage.h"

namespace engine {

/// Where a drawing's pixels show, as rectangles of its pixels (rows from the top) that between them hold every pixel a
/// filtered sample inside them could take colour from; the rest of the drawing is clear. An opaque span samples only
/// fully covered pixels, so it can be drawn without blending.
struct VectorCoverage {
    struct Span {
        uint16_t X0, Y0, X1, Y1; // pixels, the far ends excluded
        bool Opaque;
    };
    // Cells of this many pixels square are classed, then joined into spans.
    static constexpr int Cell = 16;

    // Spans from an RGBA raster of `width` by `height` pixels with straight or premultiplied alpha.
    static VectorCoverage Measure(int width, int height, const std::vector<uint8_t>& pixels);

    // The spans for a shader that also draws up to `reach` pixels away from the ink (an outline's ring), made of
    // squares of `Fine` pixels: opaque ones where every sample is, blended ones over the rest that hold ink or lie
    // that near it, and over those that near the drawing's edge, past whose `padding` of clear pixels lie a
    // neighbour's in the atlas. The ring is a few pixels wide, so whole cells would draw several times its area.
    std::vector<Span> Grown(int reach, int padding) const;

    // The squares the ring's spans are made of.
    static constexpr int Fine = 4;

    // Whether every pixel from (x0, y0) up to (x1, y1), rows from the top, and every pixel next to one is fully
    // opaque, so that filtered samples there are too. Known to squares of `Fine` pixels: a no may be too careful.
    bool Solid(int x0, int y0, int x1, int y1) const;

    std::vector<Span> Spans;
    // The colour of every fully opaque pixel, when they are all one (a shade, a flat backdrop): an opaque span then
    // shows that colour alone, and a shader that keeps the art's colour needs no texture there.
    std::optional<Color32> Flat;

private:
    enum Class : uint8_t { Clear, Mixed, Full };
    // Squares of `cell` pixels of one class in a row joined into runs, and runs joined with the same run of the row
    // above.
    static std::vector<Span> Join(int width, int height, int columns, int cell, const std::vector<Class>& cells);

    int _width = 0, _height = 0, _columns = 0;
    std::vector<Class> _cells; // rows from the top
    // A flag a square of `Fine` pixels, rows from the top: some pixel not clear, and every sample in it opaque.
    std::vector<uint8_t> _inked, _solid;
};

/// A picture drawn for one look and density, as it sits in the atlas.
struct VectorDrawing {
    Atlas::Id Entry = 0;
    int Width = 0;
    int Height = 0;
    // The plane the pixels cover, in the picture's units around its pivot, y up.
    Rect Area;
    // Every pixel fully covered: a backdrop, which may then be drawn without blending.
    bool Opaque = false;
    // Shared by every copy of this drawing; none for a drawing made elsewhere.
    std::shared_ptr<const VectorCoverage> Coverage;
};

/// Rasterised pictures by (picture, fills, density, visible layers), kept in an atlas within a byte budget; the
/// least recently used go first.
class VectorCache {
public:
    struct Statistics {
        size_t Hits = 0, Misses = 0, Evictions = 0, Repacks = 0;
    };

    // The atlas's pixels go to `pixels`, which outlives the cache; none keeps only where each drawing lies.
    explicit VectorCache(AtlasSettings atlas = {}, size_t byteBudget = size_t(64) << 20, AtlasPixels* pixels = nullptr);

    // Rasterises on a miss. Throws std::invalid_argument for a drawing larger than a page.
    VectorDrawing Get(const VectorImage& image, const VectorLook& look, float density);
    // Placements move when the atlas repacks: look them up when drawing.
    AtlasPlacement Placement(const VectorDrawing& sprite) const { return _atlas.Find(sprite.Entry); }
    bool Holds(const VectorDrawing& sprite) const { return _atlas.Contains(sprite.Entry); }
    // Drops every drawing of a picture, for when it unloads.
    void Forget(const VectorImage& image);

    const Atlas& GetAtlas() const { return _atlas; }
    Atlas& GetAtlas() { return _atlas; }
    size_t Bytes() const { return _bytes; }
    size_t Budget() const { return _budget; }
    size_t Count() const { return _entries.size(); }
    const Statistics& Stats() const { return _stats; }

private:
    struct Key {
        uint64_t Image = 0, Fills = 0, Layers = 0;
        uint32_t Density = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        VectorDrawing Sprite;
        size_t Bytes = 0;
        std::list<Key>::iterator Use;
    };

    Atlas::Id Store(const VectorRaster& raster);
    void EvictOldest();

    Atlas _atlas;
    size_t _budget;
    size_t _bytes = 0;
    std::list<Key> _uses;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    Statistics _stats;
};

} // namespace engine
