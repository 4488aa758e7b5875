#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "PagesInMemory.h"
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
    test::PagesInMemory pages;
    VectorCache cache({}, size_t(64) << 20, &pages);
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
    const uint8_t* centre = pages.At(placement.Page, placement.Pixels.X + 32, placement.Pixels.Y + 32);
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

TEST(VectorCoverage, LeavesOutOnlyClearCellsAndMarksOnlyWhollyCoveredOnesOpaque) {
    // 64 x 64 pixels in cells of 16: an opaque block over pixels 8..56 across and 20..56 down, clear elsewhere.
    constexpr int W = 64, H = 64, C = VectorCoverage::Cell;
    std::vector<uint8_t> pixels(size_t(W) * H * 4, 0);
    auto alpha = [&](int x, int y) -> uint8_t& { return pixels[(size_t(y) * W + x) * 4 + 3]; };
    for (int y = 20; y < 56; ++y)
        for (int x = 8; x < 56; ++x)
            alpha(x, y) = 255;
    auto spans = VectorCoverage::Measure(W, H, pixels).Spans;
    // Whether some span holds the pixel, and whether that span is opaque.
    auto find = [&](int x, int y) -> const VectorCoverage::Span* {
        for (const auto& s : spans)
            if (x >= s.X0 && x < s.X1 && y >= s.Y0 && y < s.Y1) return &s;
        return nullptr;
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const auto* span = find(x, y);
            // Every inked pixel is drawn, and so is every pixel whose filtered sample reaches ink.
            bool nearInk = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < W && y + dy >= 0 && y + dy < H && alpha(x + dx, y + dy)) nearInk = true;
            if (nearInk) {
                EXPECT_TRUE(span) << x << "," << y;
            }
            // An opaque span samples nothing but full coverage.
            if (span && span->Opaque) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        EXPECT_EQ(alpha(x + dx, y + dy), 255) << x << "," << y;
                    }
            }
        }
    // The cell over pixels 16..32 across and 32..48 down lies inside the block with a pixel to spare: opaque.
    ASSERT_TRUE(find(20, 36));
    EXPECT_TRUE(find(20, 36)->Opaque);
    // The top row of cells holds no ink within a pixel of it, and cells joined into spans do not overlap.
    EXPECT_FALSE(find(30, 5));
    int covered = 0;
    for (const auto& s : spans)
        covered += (s.X1 - s.X0) * (s.Y1 - s.Y0);
    int distinct = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            distinct += find(x, y) ? 1 : 0;
    EXPECT_EQ(covered, distinct);
    EXPECT_LT(covered, W * H) << "the clear row of cells is left out";
    EXPECT_EQ(C, 16);

    // A drawing whose every pixel is opaque still samples clear padding past its edge, so only its inside is opaque.
    constexpr int Low = 48;
    std::vector<uint8_t> full(size_t(W) * Low * 4, 255);
    auto whole = VectorCoverage::Measure(W, Low, full).Spans;
    int opaque = 0, all = 0;
    for (const auto& s : whole) {
        all += (s.X1 - s.X0) * (s.Y1 - s.Y0);
        if (s.Opaque) {
            opaque += (s.X1 - s.X0) * (s.Y1 - s.Y0);
            EXPECT_TRUE(s.X0 > 0 && s.Y0 > 0 && s.X1 < W && s.Y1 < Low);
        }
    }
    EXPECT_EQ(all, W * Low);
    EXPECT_EQ(opaque, 2 * 1 * C * C);
}

TEST(VectorCoverage, AFlatDrawingIsOneWhoseOpaquePixelsAllShareOneColour) {
    constexpr int W = 32, H = 32;
    static constexpr Color32 Shade{91, 64, 52, 255};
    struct Case {
        const char* name;
        // The colour of a pixel, as a raster would hold it.
        Color32 (*pixel)(int x, int y);
        std::optional<Color32> flat;
    };
    for (Case c :
         {Case{"one colour to the edges", [](int, int) { return Shade; }, Shade},
          Case{"one colour with a soft rim of others",
               [](int x, int y) {
                   return x == 0 || y == H - 1 ? Color32{200, 10, 10, 128} : x == W - 1 ? Color32{0, 0, 0, 0} : Shade;
               },
               Shade},
          Case{"two colours",
               [](int x, int) {
                   return x < W / 2 ? Shade : Color32{92, 64, 52, 255};
               },
               std::nullopt},
          Case{"nothing opaque",
               [](int, int) {
                   return Color32{91, 64, 52, 254};
               },
               std::nullopt}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> pixels;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color32 p = c.pixel(x, y);
                pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
            }
        const std::optional<Color32> flat = VectorCoverage::Measure(W, H, pixels).Flat;
        EXPECT_EQ(flat.has_value(), c.flat.has_value());
        if (flat && c.flat) {
            EXPECT_EQ(*flat, *c.flat);
        }
    }
}

TEST(VectorCoverage, GrownSpansHoldEveryPixelARingCanReachAndKeepTheOpaqueOnes) {
    // 160 x 160 pixels in cells of 16: an opaque block over 48..80 both ways with a soft pixel round it, clear
    // elsewhere.
    constexpr int W = 160, H = 160, Reach = 10;
    std::vector<uint8_t> pixels(size_t(W) * H * 4, 0);
    auto alpha = [&](int x, int y) -> uint8_t& { return pixels[(size_t(y) * W + x) * 4 + 3]; };
    for (int y = 47; y < 81; ++y)
        for (int x = 47; x < 81; ++x)
            alpha(x, y) = x == 47 || y == 47 || x == 80 || y == 80 ? 128 : 255;
    const VectorCoverage coverage = VectorCoverage::Measure(W, H, pixels);
    auto find = [](const std::vector<VectorCoverage::Span>& spans, int x, int y) -> const VectorCoverage::Span* {
        for (const auto& s : spans)
            if (x >= s.X0 && x < s.X1 && y >= s.Y0 && y < s.Y1) return &s;
        return nullptr;
    };
    struct Case {
        const char* name;
        int padding;
        bool edgeDrawn; // past the padding lies a neighbour the ring may reach
    };
    for (const Case c : {Case{"padding wider than the reach", 16, false}, Case{"narrow padding", 4, true}}) {
        SCOPED_TRACE(c.name);
        const std::vector<VectorCoverage::Span> grown = coverage.Grown(Reach, c.padding);
        // Ink within `reach` of a pixel, each way.
        auto inkWithin = [&](int x, int y, int reach) {
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (x + dx >= 0 && x + dx < W && y + dy >= 0 && y + dy < H && alpha(x + dx, y + dy)) return true;
            return false;
        };
        // The ring's spans are made of small squares, so they keep close to the ink.
        constexpr int Slack = 2 * VectorCoverage::Fine;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const auto* span = find(grown, x, y);
                if (inkWithin(x, y, Reach)) {
                    ASSERT_TRUE(span) << x << "," << y;
                }
                const bool nearEdge = std::min({x, y, W - 1 - x, H - 1 - y}) < Reach - c.padding + Slack;
                if (!nearEdge && !inkWithin(x, y, Reach + Slack)) {
                    ASSERT_FALSE(span) << x << "," << y;
                }
                // Opaque where the plain spans are, and further wherever every sample is.
                const auto* plain = find(coverage.Spans, x, y);
                if (plain && plain->Opaque) {
                    ASSERT_TRUE(span && span->Opaque) << x << "," << y;
                }
                if (span && span->Opaque) {
                    ASSERT_TRUE(x > 47 && x < 80 && y > 47 && y < 80) << x << "," << y;
                }
            }
        EXPECT_FALSE(find(grown, 120, 120));
        EXPECT_EQ(find(grown, 2, 64) != nullptr, c.edgeDrawn);
        int covered = 0, opaque = 0;
        for (const auto& s : grown) {
            covered += (s.X1 - s.X0) * (s.Y1 - s.Y0);
            opaque += s.Opaque ? (s.X1 - s.X0) * (s.Y1 - s.Y0) : 0;
        }
        EXPECT_LT(covered, W * H);
        // The soft pixel round the block leaves no whole cell opaque, but most of the block is.
        EXPECT_GE(opaque, 24 * 24);
    }
    // No reach, no growth.
    EXPECT_EQ(coverage.Grown(0, 4).size(), coverage.Spans.size());
}
