/*
 * Narrows down which boxes may overlap an area. Each box is filed by its centre in one cell of a
 * grid whose cell size is the power of two that just holds it, with one sparse grid per size;
 * boxes that fit no grid go on the _aside list. _entries maps an id to its level, cell and slot,
 * and must agree with the slot lists at all times, which Put and Take see to. Query visits the
 * occupied levels and returns candidates by cell and mask, so an exact overlap test is left to the
 * caller.
 */
#include "engine/physics/BroadPhase2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Cells are counted in 32 bits a side; a centre farther out than this many cells is kept aside.
constexpr double CellReach = 1073741824.0; // 2^30

// Packs both coordinates as 32-bit two's complement: (-1, 2) becomes 0xFFFFFFFF00000002. The step
// through uint32_t stops a negative y from spreading its sign into the x half.
uint64_t CellKey(int64_t x, int64_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(x))) << 32) |
           static_cast<uint32_t>(static_cast<int32_t>(y));
}

// The cast to int32_t brings the sign back, so 0xFFFFFFFF reads as -1.
int64_t CellX(uint64_t key) {
    return static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
}

int64_t CellY(uint64_t key) {
    return static_cast<int32_t>(static_cast<uint32_t>(key));
}

} // namespace

// Adds the box or moves it. Storage grows to the largest id seen, so ids should be small and
// dense. A box with a negative or non-finite side, or one too large or too far out for the grids,
// goes aside and is a candidate for every query its mask matches.
void BroadPhase2D::Set(uint32_t id, const Rect& box, uint32_t mask) {
    if (id >= _entries.size()) _entries.resize(id + 1);
    Entry wanted;
    const double width = box.width, height = box.height;
    const bool finite = std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(width) && std::isfinite(height);
    if (finite && width >= 0.0 && height >= 0.0) {
        int exponent = MinExponent;
        const double size = std::max(width, height);
        if (size > std::ldexp(1.0, MinExponent)) {
            int rounded = 0;
            const double mantissa = std::frexp(size, &rounded);
            // frexp gives a mantissa from 0.5 up to 1, so exact powers of two need one less: 3 is
            // 0.75 * 2^2 and gets cells of 4, while 4 is 0.5 * 2^3 and gets cells of 4 too.
            exponent = mantissa == 0.5 ? rounded - 1 : rounded;
        }
        const double cell = std::ldexp(1.0, exponent);
        // With cells of 4, a 3 by 2 box at (10, -3) has its centre at (11.5, -2) and lands in cell
        // (2, -1).
        const double x = std::floor((box.x + width * 0.5) / cell), y = std::floor((box.y + height * 0.5) / cell);
        if (exponent - MinExponent < Levels && std::fabs(x) < CellReach && std::fabs(y) < CellReach) {
            wanted.level = static_cast<uint8_t>(exponent - MinExponent);
            wanted.cell = CellKey(static_cast<int64_t>(x), static_cast<int64_t>(y));
        }
    }
    if (wanted.level == Nowhere) wanted.level = Aside;
    Put(id, wanted, mask);
    if (wanted.level == Aside) return;
    // The extent only grows here; moving or removing a box does not shrink it, and boxes set aside
    // do not count.
    const float maxX = box.x + box.width, maxY = box.y + box.height;
    if (!_hasExtent) {
        _minX = box.x, _minY = box.y, _maxX = maxX, _maxY = maxY;
        _hasExtent = true;
    } else {
        _minX = std::min(_minX, box.x), _minY = std::min(_minY, box.y);
        _maxX = std::max(_maxX, maxX), _maxY = std::max(_maxY, maxY);
    }
}

void BroadPhase2D::SetAside(uint32_t id, uint32_t mask) {
    if (id >= _entries.size()) _entries.resize(id + 1);
    Put(id, Entry{.level = Aside}, mask);
}

// Leaves the box where it is; an id that is not filed is ignored.
void BroadPhase2D::SetMask(uint32_t id, uint32_t mask) {
    if (id >= _entries.size() || _entries[id].level == Nowhere) return;
    Slots(_entries[id])[_entries[id].slot].mask = mask;
}

void BroadPhase2D::Put(uint32_t id, Entry wanted, uint32_t mask) {
    Entry& entry = _entries[id];
    // A box that stays in its cell, the common case for small moves, costs only a mask update.
    if (entry.level == wanted.level && entry.cell == wanted.cell) {
        Slots(entry)[entry.slot].mask = mask;
        return;
    }
    // Has to come before the new slot is filled in, because Take ends by resetting this same
    // entry.
    Take(id);
    std::vector<Slot>& slots = Slots(wanted);
    wanted.slot = static_cast<uint32_t>(slots.size());
    slots.push_back({id, mask});
    if (wanted.level != Aside) {
        ++_levels[wanted.level].count;
        _occupied |= uint64_t{1} << wanted.level;
    }
    entry = wanted;
}

void BroadPhase2D::Remove(uint32_t id) {
    if (id < _entries.size()) Take(id);
}

// Creates the cell if it is missing, which is how Put opens a new one. The entry must be filed or
// about to be, not Nowhere.
std::vector<BroadPhase2D::Slot>& BroadPhase2D::Slots(const Entry& entry) {
    return entry.level == Aside ? _aside : _levels[entry.level].cells[entry.cell];
}

// Takes the id out of wherever it is kept; the last of its cell fills its slot. A cell left empty goes, or a box
// dragged across the room would leave a trail of them for every query to weigh.
void BroadPhase2D::Take(uint32_t id) {
    Entry& entry = _entries[id];
    if (entry.level == Nowhere) return;
    std::vector<Slot>& slots = Slots(entry);
    const Slot last = slots.back();
    // Taking 7 out of [7, 9, 4] gives [4, 9], and the entry of 4 is pointed at slot 0. If the id
    // is itself the last, this changes nothing.
    slots[entry.slot] = last;
    _entries[last.id].slot = entry.slot;
    slots.pop_back();
    if (entry.level != Aside) {
        Level& level = _levels[entry.level];
        if (slots.empty()) level.cells.erase(entry.cell);
        // Clearing the bit lets Query skip the level entirely.
        if (--level.count == 0) _occupied &= ~(uint64_t{1} << entry.level);
    }
    entry = Entry{};
}

void BroadPhase2D::Append(const std::vector<Slot>& slots, uint32_t mask, std::vector<uint32_t>& found) {
    for (const Slot& slot : slots)
        if (slot.mask & mask) found.push_back(slot.id);
}

// Appends to `found` without clearing it. The boxes set aside come first and are reported even for
// an empty or invalid area.
void BroadPhase2D::Query(const Rect& area, std::vector<uint32_t>& found, uint32_t mask) const {
    Append(_aside, mask, found);
    const double minX = area.x, minY = area.y;
    const double maxX = minX + static_cast<double>(area.width), maxY = minY + static_cast<double>(area.height);
    if (!(minX <= maxX) || !(minY <= maxY)) return; // meets nothing, as no box overlaps it
    // Each step clears the lowest set bit, so levels run from the smallest cells to the largest.
    for (uint64_t levels = _occupied; levels != 0; levels &= levels - 1) {
        const int level = std::countr_zero(levels);
        const Level& cells = _levels[level];
        const double cell = std::ldexp(1.0, level + MinExponent);
        // A box no larger than a cell overlaps the area only if its centre lies within half a cell of it, so its
        // cell is at most one away from the cells the area covers.
        const double fromX = std::floor(minX / cell) - 1.0, toX = std::floor(maxX / cell) + 1.0;
        const double fromY = std::floor(minY / cell) - 1.0, toY = std::floor(maxY / cell) + 1.0;
        const double span = (toX - fromX + 1.0) * (toY - fromY + 1.0);
        // Goes through the occupied cells when they are fewer than the cells to look up. With
        // cells of 4, an area from 5 to 9 on both axes covers cells 0 to 3 each way, 16 lookups,
        // so a level with 10 cells is scanned instead. The negated test also sends a NaN span to
        // the scan.
        if (!(span <= static_cast<double>(cells.cells.size()))) {
            for (const auto& [key, ids] : cells.cells) {
                const double x = static_cast<double>(CellX(key)), y = static_cast<double>(CellY(key));
                if (x >= fromX && x <= toX && y >= fromY && y <= toY) Append(ids, mask, found);
            }
            continue;
        }
        for (int64_t x = static_cast<int64_t>(fromX); x <= static_cast<int64_t>(toX); ++x) {
            for (int64_t y = static_cast<int64_t>(fromY); y <= static_cast<int64_t>(toY); ++y) {
                auto slot = cells.cells.find(CellKey(x, y));
                if (slot != cells.cells.end()) Append(slot->second, mask, found);
            }
        }
    }
}

// Bounds all places where Set has filed a box in a grid, not just the current ones; false until
// there has been one.
bool BroadPhase2D::Extent(Vector2& min, Vector2& max) const {
    if (!_hasExtent) return false;
    min = {_minX, _minY};
    max = {_maxX, _maxY};
    return true;
}

} // namespace engine
