#include <map>
#include <random>

#include <gtest/gtest.h>

#include "PagesInMemory.h"
#include "engine/vector/Atlas.h"

using namespace engine;
using test::PagesInMemory;

namespace {

// A picture filled with one colour that names its entry, so a test can find it again among the page's pixels.
std::vector<uint8_t> Solid(int width, int height, uint32_t tag) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = uint8_t(tag), pixels[i + 1] = uint8_t(tag >> 8), pixels[i + 2] = uint8_t(tag >> 16);
        pixels[i + 3] = 255;
    }
    return pixels;
}

uint32_t TagAt(PagesInMemory& pages, int page, int x, int y) {
    const uint8_t* p = pages.At(page, x, y);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

constexpr uint32_t Opaque = 0xFF000000u;

PixelRect Padded(const PixelRect& r, int padding) {
    return {r.X - padding, r.Y - padding, r.Width + 2 * padding, r.Height + 2 * padding};
}

// Every entry lies inside its page, keeps its padding clear of the others, and still holds its own pixels with
// clear ones round them.
void ExpectSound(const Atlas& atlas, PagesInMemory& pages, const std::map<Atlas::Id, uint32_t>& tags) {
    ASSERT_EQ(int(pages.Pages.size()), atlas.PageCount());
    const int size = atlas.Settings().PageSize;
    std::vector<AtlasPlacement> placed;
    for (const auto& [id, tag] : tags) {
        auto placement = atlas.Find(id);
        auto outer = Padded(placement.Pixels, atlas.Settings().Padding);
        ASSERT_GE(outer.X, 0);
        ASSERT_GE(outer.Y, 0);
        ASSERT_LE(outer.Right(), size);
        ASSERT_LE(outer.Bottom(), size);
        for (const auto& other : placed)
            ASSERT_FALSE(other.Page == placement.Page && Padded(other.Pixels, atlas.Settings().Padding).Overlaps(outer))
                << "entry " << id << " overlaps another";
        const auto& r = placement.Pixels;
        for (int y = outer.Y; y < outer.Bottom(); ++y)
            for (int x = outer.X; x < outer.Right(); ++x) {
                bool inside = x >= r.X && x < r.Right() && y >= r.Y && y < r.Bottom();
                ASSERT_EQ(TagAt(pages, placement.Page, x, y), inside ? tag | Opaque : 0u)
                    << "entry " << id << " at " << x << "," << y;
            }
        EXPECT_FLOAT_EQ(placement.Uv.x, r.X / float(size));
        EXPECT_FLOAT_EQ(placement.Uv.height, r.Height / float(size));
        placed.push_back(placement);
    }
}

} // namespace

TEST(Atlas, RandomAddsAndRemovesNeverOverlapOrLosePixels) {
    PagesInMemory pages;
    Atlas atlas({.PageSize = 256, .Padding = 2, .MaxPages = 3}, &pages);
    std::mt19937 random(7);
    std::map<Atlas::Id, uint32_t> tags;
    uint32_t nextTag = 1;
    for (int step = 0; step < 600; ++step) {
        if (!tags.empty() && random() % 3 == 0) {
            auto it = std::next(tags.begin(), random() % tags.size());
            atlas.Remove(it->first);
            tags.erase(it);
        } else {
            int width = 4 + int(random() % 60), height = 4 + int(random() % 60);
            if (auto id = atlas.Add(width, height, Solid(width, height, nextTag))) tags[*id] = nextTag;
            ++nextTag;
        }
        if (step % 150 == 149) {
            ASSERT_TRUE(atlas.Repack());
        }
    }
    ASSERT_GT(tags.size(), 20u);
    ASSERT_EQ(pages.Relayouts, 4);
    ExpectSound(atlas, pages, tags);
    EXPECT_THROW(atlas.Add(300, 10, Solid(300, 10, 0)), std::invalid_argument);
    EXPECT_THROW(atlas.Find(999999), std::out_of_range);
}

TEST(Atlas, FreedSpaceIsClearedAndTakenAgainWithItsPadding) {
    PagesInMemory pages;
    Atlas atlas({.PageSize = 68, .Padding = 1, .MaxPages = 1}, &pages);
    std::vector<Atlas::Id> ids;
    for (uint32_t tag = 1; tag <= 4; ++tag)
        ids.push_back(*atlas.Add(32, 32, Solid(32, 32, tag)));
    EXPECT_FALSE(atlas.Add(32, 32, Solid(32, 32, 5)));
    auto freed = atlas.Find(ids[2]);
    atlas.Remove(ids[2]);
    EXPECT_EQ(TagAt(pages, 0, freed.Pixels.X, freed.Pixels.Y), 0u);

    // A narrower picture in the freed space: the column it leaves over is padding and must not keep the old one.
    auto again = atlas.Add(30, 32, Solid(30, 32, 6));
    ASSERT_TRUE(again);
    EXPECT_EQ(atlas.Find(*again).Pixels.Y, freed.Pixels.Y);
    ExpectSound(atlas, pages, {{ids[0], 1}, {ids[1], 2}, {ids[3], 4}, {*again, 6}});
}

TEST(Atlas, APageIsWrittenOnlyWhereEntriesComeAndARepackClearsOnlyTheBandItUses) {
    PagesInMemory pages;
    Atlas atlas({.PageSize = 64, .Padding = 2, .MaxPages = 2});
    Atlas withPixels({.PageSize = 64, .Padding = 2, .MaxPages = 2}, &pages);
    auto first = withPixels.Add(20, 10, Solid(20, 10, 1));
    auto second = withPixels.Add(20, 30, Solid(20, 30, 2));
    ASSERT_TRUE(first && second);
    auto written = [&] {
        size_t count = 0;
        for (const auto& page : pages.Pages)
            for (size_t i = 0; i < page.Pixels.size(); i += 4)
                count += page.Pixels[i] != PagesInMemory::Unwritten || page.Pixels[i + 3] != PagesInMemory::Unwritten;
        return count;
    };
    // Each picture with its padding, and no more: the rest of a page takes no memory where pixels are kept.
    EXPECT_EQ(written(), size_t(24 * 14 + 24 * 34));

    ASSERT_TRUE(withPixels.Repack());
    // Tallest first: the two swap shelves, and the new page is cleared over the 24 columns and 48 rows they take.
    EXPECT_EQ(written(), size_t(24 * 48));
    ExpectSound(withPixels, pages, {{*first, 1}, {*second, 2}});
    EXPECT_LT(withPixels.Find(*second).Pixels.Y, withPixels.Find(*first).Pixels.Y);

    // The layout alone, with nowhere to put pixels, places entries the same way.
    ASSERT_TRUE(atlas.Add(20, 10, Solid(20, 10, 1)));
    ASSERT_TRUE(atlas.Add(20, 30, Solid(20, 30, 2)));
    ASSERT_TRUE(atlas.Repack());
    EXPECT_EQ(atlas.Find(*first).Pixels, withPixels.Find(*first).Pixels);
}

TEST(Atlas, RepackClosesGapsThatNoNewEntryFits) {
    PagesInMemory pages;
    Atlas atlas({.PageSize = 100, .Padding = 0, .MaxPages = 1}, &pages);
    std::map<Atlas::Id, uint32_t> tags;
    for (uint32_t tag = 1; tag <= 10; ++tag)
        tags[*atlas.Add(100, 10, Solid(100, 10, tag))] = tag;
    for (auto it = tags.begin(); it != tags.end();) {
        if (it->second % 2 == 0) {
            atlas.Remove(it->first);
            it = tags.erase(it);
        } else {
            ++it;
        }
    }
    EXPECT_FALSE(atlas.Add(100, 20, Solid(100, 20, 99)));
    ASSERT_TRUE(atlas.Repack());
    ExpectSound(atlas, pages, tags);
    auto tall = atlas.Add(100, 20, Solid(100, 20, 99));
    ASSERT_TRUE(tall);
    tags[*tall] = 99;
    ExpectSound(atlas, pages, tags);
}
