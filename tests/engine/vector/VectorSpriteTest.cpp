/*
 * Checks pictures loaded as game content, the modifiers that alter a look before drawing, and the
 * sample art itself. Content is global, so the fixture mounts only the vector fixtures for each
 * test and unmounts them afterwards. Resources then finds a sprite by path without its extension,
 * and the sprite gives access to the parsed image. BuildLook starts from that image's authored
 * look and passes it through the modifiers in turn. The last test can also write its rasters out
 * as PNG files.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/vector/VectorModifier.h"
#include "engine/vector/VectorSprite.h"
#include "support/SourceFolder.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

using namespace engine;
using ::testing::HasSubstr;

namespace {

class VectorSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whatever an earlier test left mounted is dropped first, so that a path can resolve only
        // to the fixtures.
        Content::UnmountAll();
        Content::Mount(test::SourceFolder() + "/tests/fixtures/vector");
    }
    void TearDown() override { Content::UnmountAll(); }
};

// Straight RGBA from premultiplied, for a picture file.
std::vector<uint8_t> Unpremultiplied(const VectorRaster& raster) {
    // Fully transparent pixels are left as they are, which avoids dividing by zero. Others are
    // scaled back up: 55 at alpha 128 gives 109. The cap at 255 covers a channel that rounding has
    // left above its alpha.
    std::vector<uint8_t> out(raster.Pixels);
    for (size_t i = 0; i < out.size(); i += 4)
        if (int a = out[i + 3]; a > 0)
            for (int c = 0; c < 3; ++c)
                out[i + c] = uint8_t(std::min(255, out[i + c] * 255 / a));
    return out;
}

// Replaces a colour with its alpha byte but keeps the opacity. Id must name a shape that has a
// fill, because both the pointer and the optional are followed directly.
struct Recolour : VectorModifier {
    std::string Id;
    Color32 Color;
    Recolour(std::string id, Color32 color) : Id(std::move(id)), Color(color) {}
    void ModifyLook(const VectorImage&, VectorLook& look) override { (*look.FindFill(Id))->Color = Color; }
};

struct Greyed : VectorModifier {
    void ModifyLook(const VectorImage&, VectorLook& look) override {
        // The fills are taken by reference so the edit reaches the look, and shapes without a fill
        // are skipped.
        for (auto& fill : look.AllFills())
            if (fill) {
                // The weights 3, 6 and 1 add up to 10, so white stays 255. The sum is computed in
                // int and does not overflow a byte: (181, 126, 220) gives 1519 / 10, cut to 151.
                uint8_t grey = uint8_t((fill->Color.r * 3 + fill->Color.g * 6 + fill->Color.b) / 10);
                fill->Color = {grey, grey, grey, fill->Color.a};
            }
    }
};

// Stands for a modifier that fails, to show that the others still take effect.
struct Broken : VectorModifier {
    void ModifyLook(const VectorImage&, VectorLook&) override { throw std::runtime_error("no such part"); }
};

} // namespace

TEST_F(VectorSpriteTest, ContentLoadsPicturesByResourcePath) {
    auto carrot = Resources::Load<VectorSprite>("art/carrot");
    ASSERT_TRUE(carrot);
    EXPECT_EQ(carrot->ResourcePath(), "art/carrot");
    // Loading the same path again gives an equal reference, not a second sprite.
    EXPECT_EQ(Resources::Load<VectorSprite>("art/carrot"), carrot);
    EXPECT_EQ(carrot->Size(), Vector2(64, 80));
    EXPECT_EQ(carrot->Image().FindLayer("leaves"), 1);
    EXPECT_FALSE(Resources::TryLoad<VectorSprite>("art/turnip"));
    try {
        // Load reports a bad picture by throwing, and the parser's line and element path must
        // survive in the content error's text.
        Resources::Load<VectorSprite>("art/broken");
        ADD_FAILURE() << "a picture with text loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("broken.svg:3: /svg/g[@id='sign']/text"));
    }
}

TEST_F(VectorSpriteTest, ModifiersChangeTheLookInOrderFromTheAuthoredFills) {
    auto carrot = Resources::Load<VectorSprite>("art/carrot");
    const auto& image = carrot->Image();
    Recolour purple("body", Color32{0xb5, 0x7e, 0xdc, 255});
    Greyed grey;
    Broken broken;
    std::vector<std::string> logged;
    int listener = Log::AddListener([&](const LogMessage& message) { logged.emplace_back(message.text); });

    std::vector<VectorModifier*> modifiers{&purple, &broken, &grey};
    auto look = BuildLook(image, modifiers);
    // The listener writes to a local vector, so it is removed before the assertions, one of which
    // can leave the test early.
    Log::RemoveListener(listener);
    // Purple first, then greyed: (0xb5 * 3 + 0x7e * 6 + 0xdc * 10) / 10.
    EXPECT_EQ((*look.FindFill("body"))->Color, (Color32{151, 151, 151, 255}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("no such part"));

    std::vector<VectorModifier*> none;
    EXPECT_EQ(BuildLook(image, none), image.AuthoredLook());
}

TEST_F(VectorSpriteTest, SampleArtDrawsInsideItsBoundsWithABrownOutline) {
    std::vector<VectorRaster> rasters;
    for (const char* name : {"art/carrot", "art/button", "art/coin"}) {
        auto sprite = Resources::Load<VectorSprite>(name);
        const auto& image = sprite->Image();
        auto raster = image.Rasterise(image.NewLook(), 4.0f);
        // Tight to within the pixel that antialiasing touches.
        Rect bounds = image.Bounds();
        // At scale 4 a pixel is 0.25 units wide, so the bounds grow by one pixel on each side.
        bounds = {bounds.x - 0.25f, bounds.y - 0.25f, bounds.width + 0.5f, bounds.height + 0.5f};
        bool outline = false;
        for (int y = 0; y < raster.Height; ++y)
            for (int x = 0; x < raster.Width; ++x) {
                const uint8_t* p = &raster.Pixels[(size_t(y) * raster.Width + x) * 4];
                if (p[3] == 0) continue;
                // Takes the centre of the pixel and flips y, because rows count from the top while
                // the area has y up. Row 0 is 0.125 below the area's top edge.
                Vector2 at{raster.Area.x + (x + 0.5f) / 4.0f, raster.Area.y + raster.Area.height - (y + 0.5f) / 4.0f};
                ASSERT_TRUE(bounds.Contains(at)) << name << " draws outside its bounds at " << x << "," << y;
                // Only opaque pixels are judged. Premultiplied colours get darker as alpha falls,
                // so an antialiased edge would look black here without being so.
                ASSERT_FALSE(p[3] == 255 && p[0] < 0x30 && p[1] < 0x30 && p[2] < 0x30) << name << " has black";
                outline |= p[3] == 255 && p[0] == 0x5b && p[1] == 0x40 && p[2] == 0x34;
            }
        EXPECT_TRUE(outline) << name;
        rasters.push_back(std::move(raster));
    }
    // GORB_ART_SHEET=dir writes each picture as a PNG to look at.
    if (const char* folder = std::getenv("GORB_ART_SHEET")) {
        // The number in the file name is the position in the list of names above, so sample-0 is
        // the carrot. The folder must already exist.
        for (size_t i = 0; i < rasters.size(); ++i) {
            auto pixels = Unpremultiplied(rasters[i]);
            std::string path = std::string(folder) + "/sample-" + std::to_string(i) + ".png";
            stbi_write_png(path.c_str(), rasters[i].Width, rasters[i].Height, 4, pixels.data(), rasters[i].Width * 4);
        }
    }
}
