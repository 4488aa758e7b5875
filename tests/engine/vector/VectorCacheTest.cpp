#include <gtest/gtest.h>

#include "engine/vector/VectorCache.h"

using namespace engine;

namespace {

VectorImage Square(std::string_view name) {
    return VectorImage::Parse(name, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
        <g id="body"><rect x="2" y="2" width="12" height="12" fill="#f7c948"/></g>
        <g id="mark"><circle cx="8" cy="8" r="3" fill="#5b4034"/></g></svg>)");
}

} // namespace

TEST(VectorCache, DrawsEachLookAndDensityOnce) {
    auto image = Square("art/square.svg");
    VectorCache cache;
    auto look = image.NewLook();
    auto first = cache.Get(image, look, 4.0f);
    EXPECT_EQ(first.Width, 64);
    EXPECT_EQ(cache.Get(image, image.NewLook(), 4.0f).Entry, first.Entry);

    auto recoloured = image.NewLook();
    recoloured.Fill(0, 0)->Color = Color32{0xe9, 0x70, 0x5f, 255};
    auto hidden = image.NewLook();
    hidden.SetLayerVisible(1, false);
    auto other = Square("art/square-copy.svg");
    for (auto sprite : {cache.Get(image, recoloured, 4.0f), cache.Get(image, hidden, 4.0f),
                        cache.Get(image, look, 2.0f), cache.Get(other, other.NewLook(), 4.0f)})
        EXPECT_NE(sprite.Entry, first.Entry);
    EXPECT_EQ(cache.Stats().Hits, 1u);
    EXPECT_EQ(cache.Stats().Misses, 5u);

    // The pixels in the atlas are the picture's.
    auto placement = cache.Placement(first);
    const auto& page = cache.GetAtlas().Page(placement.Page);
    const uint8_t* centre =
        &page.Pixels()[(size_t(placement.Pixels.Y + 32) * page.Size() + placement.Pixels.X + 32) * 4];
    EXPECT_EQ(centre[0], 0x5b);
    EXPECT_EQ(centre[3], 255);

    cache.Forget(image);
    EXPECT_FALSE(cache.Holds(first));
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(VectorCache, KeepsToItsBudgetDroppingTheLeastRecentlyUsed) {
    auto image = Square("art/square.svg");
    // Room for three 64 px drawings.
    VectorCache cache({.PageSize = 512}, 3 * 64 * 64 * 4);
    std::vector<VectorLook> looks;
    for (uint8_t i = 0; i < 4; ++i) {
        looks.push_back(image.NewLook());
        looks.back().Fill(0, 0)->Color = Color32{i, 0, 0, 255};
    }
    auto a = cache.Get(image, looks[0], 4.0f);
    auto b = cache.Get(image, looks[1], 4.0f);
    auto c = cache.Get(image, looks[2], 4.0f);
    cache.Get(image, looks[0], 4.0f);
    auto d = cache.Get(image, looks[3], 4.0f);
    EXPECT_LE(cache.Bytes(), cache.Budget());
    EXPECT_TRUE(cache.Holds(a));
    EXPECT_FALSE(cache.Holds(b));
    EXPECT_TRUE(cache.Holds(c));
    EXPECT_TRUE(cache.Holds(d));
}

TEST(VectorCache, MakesRoomInAFullAtlasFromTheOldest) {
    auto image = Square("art/square.svg");
    // One page takes four 64 px drawings with their padding.
    VectorCache cache({.PageSize = 132, .Padding = 1, .MaxPages = 1});
    std::vector<VectorDrawing> sprites;
    for (uint8_t i = 0; i < 6; ++i) {
        auto look = image.NewLook();
        look.Fill(0, 0)->Color = Color32{i, 0, 0, 255};
        sprites.push_back(cache.Get(image, look, 4.0f));
    }
    EXPECT_EQ(cache.Count(), 4u);
    EXPECT_FALSE(cache.Holds(sprites[0]));
    EXPECT_FALSE(cache.Holds(sprites[1]));
    EXPECT_TRUE(cache.Holds(sprites[5]));
    EXPECT_THROW(cache.Get(image, image.NewLook(), 40.0f), std::invalid_argument);
}

TEST(VectorCache, ABigDrawingInAFullAtlasCostsAFewRepacksNotOnePerDrawingItPushesOut) {
    auto image = Square("art/square.svg");
    // Sixteen 32 px drawings fill the one page; a 128 px one needs all of it.
    VectorCache cache({.PageSize = 136, .Padding = 1, .MaxPages = 1});
    for (uint8_t i = 0; i < 16; ++i) {
        auto look = image.NewLook();
        look.Fill(0, 0)->Color = Color32{i, 0, 0, 255};
        cache.Get(image, look, 2.0f);
    }
    ASSERT_EQ(cache.Count(), 16u);
    auto big = cache.Get(image, image.NewLook(), 8.0f);
    EXPECT_TRUE(cache.Holds(big));
    EXPECT_LE(cache.Stats().Repacks, 3u);
}
