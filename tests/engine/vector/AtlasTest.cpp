#include <map>
#include <random>

#include <gtest/gtest.h>

#include "engine/vector/Atlas.h"

using namespace engine;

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

uint32_t TagAt(const AtlasPage& page, int x, int y) {
    const uint8_t* p = &page.Pixels()[(size_t(y) * page.Size() + x) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

PixelRect Padded(const PixelRect& r, int padding) {
    return {r.X - padding, r.Y - padding, r.Width + 2 * padding, r.Height + 2 * padding};
}

// Every entry lies inside its page, keeps its padding clear of the others, and still holds its own pixels.
void ExpectSound(const Atlas& atlas, const std::map<Atlas::Id, uint32_t>& tags) {
    std::vector<AtlasPlacement> placed;
    for (const auto& [id, tag] : tags) {
        auto placement = atlas.Find(id);
        const auto& page = atlas.Page(placement.Page);
        auto outer = Padded(placement.Pixels, atlas.Settings().Padding);
        ASSERT_GE(outer.X, 0);
        ASSERT_GE(outer.Y, 0);
        ASSERT_LE(outer.Right(), page.Size());
        ASSERT_LE(outer.Bottom(), page.Size());
        for (const auto& other : placed)
            ASSERT_FALSE(other.Page == placement.Page && Padded(other.Pixels, atlas.Settings().Padding).Overlaps(outer))
                << "entry " << id << " overlaps another";
        const auto& r = placement.Pixels;
        for (auto [x, y] : {std::pair{r.X, r.Y}, {r.Right() - 1, r.Bottom() - 1}, {r.X + r.Width / 2, r.Y}})
            ASSERT_EQ(TagAt(page, x, y), tag) << "entry " << id;
        EXPECT_FLOAT_EQ(placement.Uv.x, r.X / float(page.Size()));
        EXPECT_FLOAT_EQ(placement.Uv.height, r.Height / float(page.Size()));
        placed.push_back(placement);
    }
}

} // namespace

TEST(Atlas, RandomAddsAndRemovesNeverOverlapOrLosePixels) {
    Atlas atlas({.PageSize = 256, .Padding = 2, .MaxPages = 3});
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
    ExpectSound(atlas, tags);
    EXPECT_THROW(atlas.Add(300, 10, Solid(300, 10, 0)), std::invalid_argument);
    EXPECT_THROW(atlas.Find(999999), std::out_of_range);
}

TEST(Atlas, FreedSpaceIsTakenAgainAndShowsAsDirty) {
    Atlas atlas({.PageSize = 68, .Padding = 1, .MaxPages = 1});
    std::vector<Atlas::Id> ids;
    for (uint32_t tag = 1; tag <= 4; ++tag)
        ids.push_back(*atlas.Add(32, 32, Solid(32, 32, tag)));
    EXPECT_FALSE(atlas.Add(32, 32, Solid(32, 32, 5)));
    auto freed = atlas.Find(ids[2]);
    atlas.Remove(ids[2]);
    EXPECT_EQ(TagAt(atlas.Page(0), freed.Pixels.X, freed.Pixels.Y), 0u);

    atlas.Page(0).ClearDirty();
    auto again = atlas.Add(30, 32, Solid(30, 32, 6));
    ASSERT_TRUE(again);
    EXPECT_EQ(atlas.Find(*again).Pixels.Y, freed.Pixels.Y);
    // The padding goes up with the picture: a copy that takes only what changed holds every pixel a sample reaches.
    EXPECT_EQ(atlas.Page(0).Dirty(), Padded(atlas.Find(*again).Pixels, 1));
}

TEST(Atlas, ANewPageChangesOnlyWhereEntriesComeAndARepackMarksWhatItMoved) {
    Atlas atlas({.PageSize = 64, .Padding = 2, .MaxPages = 2});
    auto first = atlas.Add(20, 10, Solid(20, 10, 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(atlas.Page(0).Dirty(), Padded(atlas.Find(*first).Pixels, 2));
    auto second = atlas.Add(20, 30, Solid(20, 30, 2));
    ASSERT_TRUE(second);
    EXPECT_EQ(atlas.Page(0).Dirty(), Padded(atlas.Find(*first).Pixels, 2).Union(Padded(atlas.Find(*second).Pixels, 2)));

    atlas.Page(0).ClearDirty();
    ASSERT_TRUE(atlas.Repack());
    // Tallest first: the two swap shelves, and both rectangles are new to the GPU side.
    auto dirty = atlas.Page(0).Dirty();
    ASSERT_TRUE(dirty);
    for (auto id : {*first, *second})
        EXPECT_EQ(dirty->Union(Padded(atlas.Find(id).Pixels, 2)), *dirty) << "entry " << id;
    ExpectSound(atlas, {{*first, 1}, {*second, 2}});
}

TEST(Atlas, RepackClosesGapsThatNoNewEntryFits) {
    Atlas atlas({.PageSize = 100, .Padding = 0, .MaxPages = 1});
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
    ExpectSound(atlas, tags);
    auto tall = atlas.Add(100, 20, Solid(100, 20, 99));
    ASSERT_TRUE(tall);
    tags[*tall] = 99;
    ExpectSound(atlas, tags);
}
