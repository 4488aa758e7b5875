/*
 * Keeps rasterised drawings in an atlas, one per image, look and density, and gives up the least
 * recently used when the byte budget or the atlas runs out. Get finds a drawing or rasterises it,
 * has Store make room for its pixels, and measures which parts are opaque, mixed or clear. The
 * measuring sorts the pixels into grid squares, and Join merges these into rectangles that leave
 * clear areas out. Every cached drawing has an atlas entry, a place in _uses and a share of
 * _bytes, so whatever removes one must update all of them together.
 */
#include "engine/vector/VectorCache.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/vector/VectorError.h"

namespace engine {

// Each field is mixed with the hash so far, shifted both ways, so equal values in two fields do
// not cancel out as they would under a plain XOR.
size_t VectorCache::KeyHash::operator()(const Key& key) const {
    uint64_t h = key.Image * 0x9E3779B97F4A7C15ull;
    h ^= key.Fills + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= key.Layers + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= key.Density + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return size_t(h);
}

VectorCoverage VectorCoverage::Measure(int width, int height, const std::vector<uint8_t>& pixels) {
    VectorCoverage coverage;
    // Sizes that are not positive, or too few pixels for them, give an empty coverage instead of a
    // read past the end.
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height) * 4) return coverage;
    // Rounded up, so a partial cell at the right or bottom edge is counted too.
    const int columns = (width + Cell - 1) / Cell, rows = (height + Cell - 1) / Cell;
    // A bilinear sample inside a cell reads up to one pixel past it, and past the drawing's edge lies clear padding.
    auto classify = [&](int column, int row) {
        const int x0 = column * Cell, y0 = row * Cell;
        const int x1 = std::min(x0 + Cell, width), y1 = std::min(y0 + Cell, height);
        // A cell that touches the drawing's edge can't be full, since its samples mix with the
        // padding. It can still be clear, as the padding is.
        bool full = x0 > 0 && y0 > 0 && x1 < width && y1 < height, clear = true;
        for (int y = std::max(y0 - 1, 0); y < std::min(y1 + 1, height); ++y) {
            // Points at the alpha byte, the last of a pixel's four. In a drawing 100 wide, row 2
            // from column 7 starts at (200 + 7) * 4 + 3 = 831.
            const uint8_t* alpha = pixels.data() + (size_t(y) * width + std::max(x0 - 1, 0)) * 4 + 3;
            for (int x = std::max(x0 - 1, 0); x < std::min(x1 + 1, width); ++x, alpha += 4) {
                clear &= *alpha == 0;
                full &= *alpha == 255;
            }
        }
        return full ? Full : clear ? Clear : Mixed;
    };
    coverage._width = width, coverage._height = height, coverage._columns = columns;
    coverage._cells.resize(size_t(columns) * size_t(rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            coverage._cells[size_t(row) * columns + column] = classify(column, row);
    coverage.Spans = Join(width, height, columns, Cell, coverage._cells);
    const int fineColumns = (width + Fine - 1) / Fine, fineRows = (height + Fine - 1) / Fine;
    // A second grid with squares of Fine pixels. _inked marks squares with any visible pixel and
    // takes no ring into account; Grown adds its own distance to it.
    coverage._inked.assign(size_t(fineColumns) * size_t(fineRows), 0);
    coverage._solid.assign(coverage._inked.size(), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* alpha = pixels.data() + size_t(y) * width * 4 + 3;
        uint8_t* row = coverage._inked.data() + size_t(y / Fine) * fineColumns;
        for (int x = 0; x < width; ++x, alpha += 4)
            row[x / Fine] |= *alpha != 0;
    }
    // As for a cell: the square and the pixel round it opaque, and not at the drawing's edge.
    auto solid = [&](int column, int row) {
        const int x0 = column * Fine, y0 = row * Fine, x1 = x0 + Fine, y1 = y0 + Fine;
        // This also guards the loops below, which read one pixel beyond the square on all sides
        // and would otherwise leave the buffer.
        if (x0 == 0 || y0 == 0 || x1 >= width || y1 >= height) return false;
        for (int y = y0 - 1; y <= y1; ++y)
            for (int x = x0 - 1; x <= x1; ++x)
                if (pixels[(size_t(y) * width + x) * 4 + 3] != 255) return false;
        return true;
    };
    // The ink test comes first because it is cheap and spares empty squares the scan.
    for (int row = 0; row < fineRows; ++row)
        for (int column = 0; column < fineColumns; ++column)
            coverage._solid[size_t(row) * fineColumns + column] =
                coverage._inked[size_t(row) * fineColumns + column] && solid(column, row);
    // Only fully opaque pixels lie under an opaque span's samples, so those alone decide.
    const uint8_t* flat = nullptr;
    for (size_t i = 0; i < size_t(width) * size_t(height) * 4; i += 4) {
        const uint8_t* pixel = pixels.data() + i;
        if (pixel[3] != 255) continue;
        // Null means that no opaque pixel has been met yet. After a mismatch the loop has to stop
        // at once, or the next opaque pixel would be taken for the first and a mixed drawing could
        // pass as flat.
        if (!flat) {
            flat = pixel;
        } else if (!std::equal(flat, flat + 4, pixel)) {
            flat = nullptr;
            break;
        }
    }
    if (flat) coverage.Flat = Color32{flat[0], flat[1], flat[2], flat[3]};
    return coverage;
}

// The right and bottom bounds are exclusive, hence the - 1: with squares of 4, an x1 of 8 ends in
// square 1, not 2. Every square touched must be solid, so false can also mean that only pixels
// outside the rectangle fail.
bool VectorCoverage::Solid(int x0, int y0, int x1, int y1) const {
    if (x0 < 0 || y0 < 0 || x1 > _width || y1 > _height || x0 >= x1 || y0 >= y1) return false;
    const int columns = (_width + Fine - 1) / Fine;
    for (int row = y0 / Fine; row <= (y1 - 1) / Fine; ++row)
        for (int column = x0 / Fine; column <= (x1 - 1) / Fine; ++column)
            if (!_solid[size_t(row) * columns + column]) return false;
    return true;
}

std::vector<VectorCoverage::Span> VectorCoverage::Grown(int reach, int padding) const {
    if (reach <= 0 || _cells.empty()) return Spans;
    const int columns = (_width + Fine - 1) / Fine, rows = (_height + Fine - 1) / Fine;
    // A pixel reads no further than `reach` from itself: ink in a square up to this many away.
    const int squares = (reach - 1) / Fine + 1;
    // Past the padding the atlas holds other drawings, which a ring near the edge may reach.
    const int edge = reach - padding;
    // Ink within `squares` along each row first, then along each column of that.
    std::vector<uint8_t> across(_inked.size(), 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            uint8_t near = 0;
            for (int x = std::max(column - squares, 0); x <= std::min(column + squares, columns - 1) && !near; ++x)
                near = _inked[size_t(row) * columns + x];
            across[size_t(row) * columns + column] = near;
        }
    std::vector<Class> grown(_inked.size(), Clear);
    constexpr int PerCell = Cell / Fine;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Class& square = grown[size_t(row) * columns + column];
            // Tested before nearness, so opaque squares stay opaque however close to an edge or to
            // other ink. Dividing by PerCell finds the large cell around a small square, which
            // relies on Cell being a multiple of Fine.
            if (_solid[size_t(row) * columns + column] ||
                _cells[size_t(row / PerCell) * _columns + column / PerCell] == Full) {
                square = Full;
                continue;
            }
            const int x0 = column * Fine, y0 = row * Fine;
            const int x1 = std::min(x0 + Fine, _width), y1 = std::min(y0 + Fine, _height);
            bool near = x0 < edge || y0 < edge || _width - x1 < edge || _height - y1 < edge;
            // The second pass reads the row results, so a column of them covers the whole block of
            // squares around this one. Looking through the full block for each square would cost
            // far more at a long reach.
            for (int y = std::max(row - squares, 0); y <= std::min(row + squares, rows - 1) && !near; ++y)
                near = across[size_t(y) * columns + column] != 0;
            if (near) square = Mixed;
        }
    return Join(_width, _height, columns, Fine, grown);
}

// Merges equal neighbours in a row into a run, then lengthens the span above if it has the same
// sides and opacity. With cells of 8 and a 24x16 drawing, two rows of clear, full, full give one
// span from (8, 0) to (24, 16). Coordinates are stored in 16 bits, so sides have to stay below
// 65536.
std::vector<VectorCoverage::Span> VectorCoverage::Join(int width, int height, int columns, int cell,
                                                       const std::vector<Class>& cells) {
    std::vector<Span> spans;
    const int rows = columns > 0 ? int(cells.size()) / columns : 0;
    // Indices rather than pointers, because spans may move its elements as it grows.
    std::vector<size_t> open; // spans that reached the row above
    std::vector<size_t> reached;
    for (int row = 0; row < rows; ++row) {
        reached.clear();
        const Class* kinds = cells.data() + size_t(row) * columns;
        const auto y0 = uint16_t(row * cell), y1 = uint16_t(std::min((row + 1) * cell, height));
        for (int column = 0; column < columns;) {
            const Class kind = kinds[column];
            int end = column + 1;
            while (end < columns && kinds[end] == kind)
                ++end;
            if (kind != Clear) {
                const auto x0 = uint16_t(column * cell), x1 = uint16_t(std::min(end * cell, width));
                auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                    const Span& s = spans[i];
                    return s.X0 == x0 && s.X1 == x1 && s.Opaque == (kind == Full);
                });
                if (above != open.end()) {
                    spans[*above].Y1 = y1;
                    reached.push_back(*above);
                } else {
                    reached.push_back(spans.size());
                    spans.push_back({x0, y0, x1, y1, kind == Full});
                }
            }
            column = end;
        }
        // Spans not continued in this row drop out here, so a shape that resumes after a gap
        // starts a new span instead of covering the gap.
        open.swap(reached);
    }
    return spans;
}

VectorCache::VectorCache(AtlasSettings atlas, size_t byteBudget, AtlasPixels* pixels)
    : _atlas(atlas, pixels), _budget(byteBudget) {}

// The density is compared by its bits, so the slightest difference makes a separate drawing. The
// atlas entry in the result lasts only until the drawing is evicted or forgotten, which a later
// call may do.
VectorDrawing VectorCache::Get(const VectorImage& image, const VectorLook& look, float density) {
    Key key{image.Id(), look.FillHash(), look.VisibilityHash(), std::bit_cast<uint32_t>(density)};
    if (auto found = _entries.find(key); found != _entries.end()) {
        ++_stats.Hits;
        // Moves the node to the front without a copy, so the iterator kept in the entry stays
        // valid.
        _uses.splice(_uses.begin(), _uses, found->second.Use);
        return found->second.Sprite;
    }
    ++_stats.Misses;
    auto raster = image.Rasterise(look, density);
    bool opaque = !raster.Pixels.empty();
    for (size_t i = 3; i < raster.Pixels.size() && opaque; i += 4)
        opaque = raster.Pixels[i] == 255;
    // Store runs before the key joins _uses, so the evictions it makes can't hit this drawing, and
    // if it throws, no half-made entry is left behind.
    VectorDrawing sprite{
        Store(raster),
        raster.Width,
        raster.Height,
        raster.Area,
        opaque,
        std::make_shared<const VectorCoverage>(VectorCoverage::Measure(raster.Width, raster.Height, raster.Pixels))};
    // Pushed first, because the entry keeps the iterator to its own place in the list.
    _uses.push_front(key);
    size_t bytes = size_t(raster.Width) * raster.Height * 4;
    _entries.emplace(key, Entry{sprite, bytes, _uses.begin()});
    _bytes += bytes;
    // The newest drawing is at the front and evictions take from the back. Stopping at one entry
    // therefore keeps it, even if it exceeds the budget alone.
    while (_bytes > _budget && _entries.size() > 1)
        EvictOldest();
    return sprite;
}

// A picture larger than a page makes the first Add throw, before any drawing has been given up.
Atlas::Id VectorCache::Store(const VectorRaster& raster) {
    if (auto id = _atlas.Add(raster.Width, raster.Height, raster.Pixels)) return *id;
    // Full: first close the gaps, then give up the oldest drawings until it fits. The gaps are closed again only once
    // the drawings given up would hold this one: a repack moves every pixel, and one after each eviction made a big
    // drawing in a full atlas cost a repack per drawing it pushed out.
    const int padding = _atlas.Settings().Padding;
    const size_t needed = size_t(raster.Width + 2 * padding) * size_t(raster.Height + 2 * padding);
    // Starting at the full amount makes the first round repack before anything is evicted. If
    // 10000 pixels are needed and each eviction frees 3000, the next repack comes after the
    // fourth, at 12000.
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
        // Read before the eviction, which erases the entry. Bytes / 4 is the pixel count without
        // padding, so the sum slightly understates the space gained.
        freed += _entries.find(_uses.back())->second.Bytes / 4;
        EvictOldest();
        if (auto id = _atlas.Add(raster.Width, raster.Height, raster.Pixels)) return *id;
    }
}

// Needs at least one drawing in _uses; both callers check this. The atlas id and the byte count
// are read from the entry, so it is erased only after them.
void VectorCache::EvictOldest() {
    auto found = _entries.find(_uses.back());
    _atlas.Remove(found->second.Sprite.Entry);
    _bytes -= found->second.Bytes;
    _entries.erase(found);
    _uses.pop_back();
    ++_stats.Evictions;
}

// Drops every look and density of the image by walking all entries, as the keys are not grouped by
// image. These removals don't count as evictions, and the space is left for later drawings without
// a repack.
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
