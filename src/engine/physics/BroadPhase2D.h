#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

/// Finds the boxes that may meet an area without looking at all of them: a loose grid in levels, each box kept once,
/// in the cell of its centre on the level whose cells are at least as large as the box. Boxes too large, too far out
/// or not finite are kept aside and every query names them. Answers are a superset, each id once; the caller tests
/// the exact shapes. Each id carries a mask, and a query names only the ids whose mask shares a bit with its own: a
/// heaped room files many boxes in one cell that most queries would turn away at once.
class BroadPhase2D {
public:
    // Adds the id or moves it to its new box.
    void Set(uint32_t id, const Rect& box, uint32_t mask = ~0u);
    // Keeps the id aside, named by every query: for a box that cannot be known in advance.
    void SetAside(uint32_t id, uint32_t mask = ~0u);
    // A new mask for an id where it is kept; nothing for one not kept.
    void SetMask(uint32_t id, uint32_t mask);
    void Remove(uint32_t id);
    // Appends to `found` every id whose box may overlap `area` (edges included) and whose mask meets `mask`; an area
    // of negative size names only those kept aside.
    void Query(const Rect& area, std::vector<uint32_t>& found, uint32_t mask = ~0u) const;
    // The corners of a box that holds every box in the grid (those kept aside left out); false while none is.
    bool Extent(Vector2& min, Vector2& max) const;

private:
    static constexpr int MinExponent = -24;
    static constexpr int Levels = 64;
    static constexpr uint8_t Aside = 0xFF;
    static constexpr uint8_t Nowhere = 0xFE;

    struct Entry {
        uint8_t level = Nowhere;
        uint64_t cell = 0;
        uint32_t slot = 0;
    };
    struct Slot {
        uint32_t id;
        uint32_t mask;
    };
    struct Level {
        std::unordered_map<uint64_t, std::vector<Slot>> cells; // none empty
        uint32_t count = 0;
    };

    void Put(uint32_t id, Entry wanted, uint32_t mask);
    void Take(uint32_t id);
    std::vector<Slot>& Slots(const Entry& entry);
    static void Append(const std::vector<Slot>& slots, uint32_t mask, std::vector<uint32_t>& found);

    std::vector<Entry> _entries;
    std::array<Level, Levels> _levels;
    std::vector<Slot> _aside;
    uint64_t _occupied = 0; // one bit a level that holds a box
    bool _hasExtent = false;
    float _minX = 0.0f, _minY = 0.0f, _maxX = 0.0f, _maxY = 0.0f; // grows only: a superset stays true
};

} // namespace engine
