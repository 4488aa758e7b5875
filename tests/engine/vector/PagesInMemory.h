/*
 * Keeps each atlas page as a square RGBA buffer, four bytes a pixel, and carries out the atlas's
 * writes, clears and relayouts on it. All three place their output through At, which tests also
 * use to read pixels back.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/vector/Atlas.h"

namespace test {

/// An atlas's pages as plain memory, to read back what the atlas told its pixels. A page starts as a byte no
/// picture uses, so a pixel read before it was written shows as `Unwritten`.
class PagesInMemory : public engine::AtlasPixels {
public:
    static constexpr uint8_t Unwritten = 0xCD;

    void AddPage(int size) override {
        Pages.push_back({size, std::vector<uint8_t>(size_t(size) * size * 4, Unwritten)});
    }
    void Write(int page, const engine::PixelRect& outer, const engine::PixelRect& inner,
               std::span<const uint8_t> rgba) override {
        // Must come first, since the picture lies inside outer and would be wiped. This also
        // leaves the padding round it clear.
        Clear(page, outer);
        for (int row = 0; row < inner.Height; ++row)
            std::memcpy(At(page, inner.X, inner.Y + row), &rgba[size_t(row) * inner.Width * 4],
                        size_t(inner.Width) * 4);
    }
    void Clear(int page, const engine::PixelRect& rect) override {
        for (int row = 0; row < rect.Height; ++row)
            std::memset(At(page, rect.X, rect.Y + row), 0, size_t(rect.Width) * 4);
    }
    void Relayout(std::span<const engine::PixelRect> bands, std::span<const engine::AtlasMove> moves) override {
        // A move may land on another entry's old place, as when two swap, so the copies below read
        // from this snapshot.
        const std::vector<Page> old = Pages;
        Pages.resize(bands.size());
        for (size_t page = 0; page < bands.size(); ++page) {
            // Widened to take in the old places, so no stale pixels remain: a 24 x 48 band with a
            // move from a right edge of 40 clears 40 x 48. An entry in that area that stays put
            // needs a move too, or it is lost.
            engine::PixelRect clear = bands[page];
            for (const auto& move : moves)
                if (size_t(move.Page) == page)
                    clear = {0, 0, std::max(clear.Width, move.From.Right()),
                             std::max(clear.Height, move.From.Bottom())};
            Clear(int(page), clear);
        }
        for (const auto& move : moves)
            for (int row = 0; row < move.From.Height; ++row) {
                const auto& from = old.at(size_t(move.Page));
                std::memcpy(At(move.Page, move.ToX, move.ToY + row),
                            &from.Pixels.at((size_t(move.From.Y + row) * from.Size + move.From.X) * 4),
                            size_t(move.From.Width) * 4);
            }
        ++Relayouts;
    }

    // Rows are stored one after another: on a 64 pixel page, (2, 3) is byte (3 * 64 + 2) * 4 =
    // 776. A page or offset out of range throws.
    uint8_t* At(int page, int x, int y) {
        auto& p = Pages.at(size_t(page));
        return &p.Pixels.at((size_t(y) * p.Size + x) * 4);
    }

    struct Page {
        int Size = 0;
        std::vector<uint8_t> Pixels;
    };
    std::vector<Page> Pages;
    int Relayouts = 0;
};

} // namespace test
