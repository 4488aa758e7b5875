/*
 * Checks how SVG text becomes a picture, how its colours and layers can be changed for one
 * drawing, and which input is refused. Parse turns text into an image, NewLook hands out an
 * editable copy of its authored look, and Rasterise draws the image with the look it is given.
 * Edits therefore touch the look and not the image, which several tests rely on when they draw the
 * same image repeatedly. Results are read back as premultiplied pixels and compared with a small
 * tolerance, because rounding and antialiasing can shift a channel by a step or two.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/vector/VectorError.h"
#include "engine/vector/VectorImage.h"
#include "support/SourceFolder.h"

using namespace engine;
using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

// A file that cannot be opened gives an empty string here, not an error, so a missing fixture
// first shows up when Parse is handed the empty text.
std::string Fixture(const std::string& name) {
    std::ifstream file(test::SourceFolder() + "/tests/fixtures/vector/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

VectorImage Swatches() {
    return VectorImage::Parse("art/swatches.svg", Fixture("swatches.svg"));
}

// Premultiplied RGBA at a pixel, rows from the top.
std::array<int, 4> PixelAt(const VectorRaster& raster, int x, int y) {
    // The row is widened to size_t before the multiplication, so the offset is not computed in
    // int. x and y are not checked and must lie inside the raster.
    const uint8_t* p = &raster.Pixels[(size_t(y) * raster.Width + x) * 4];
    // The bytes are widened to int so that differences can be negative and a failing test prints
    // numbers.
    return {p[0], p[1], p[2], p[3]};
}

// The tolerance holds for each channel separately, alpha included, and is not a sum over the four.
MATCHER_P2(NearPixel, expected, tolerance, "") {
    for (int i = 0; i < 4; ++i)
        if (std::abs(arg[i] - expected[i]) > tolerance) return false;
    return true;
}

} // namespace

TEST(VectorImage, SeesLayersShapesAndTheirAuthoredFills) {
    auto image = Swatches();
    EXPECT_EQ(image.Size(), Vector2(40, 20));
    ASSERT_EQ(image.LayerCount(), 2);
    EXPECT_EQ(image.LayerId(0), "body");
    EXPECT_EQ(image.FindLayer("dot"), 1);
    const auto& look = image.AuthoredLook();
    ASSERT_EQ(look.ShapeCount(0), 3);
    ASSERT_EQ(look.ShapeCount(1), 1);
    // From style="...", inherited from the group, and an alpha byte apart from the opacities that multiply.
    EXPECT_EQ(look.Fill(0, 0), (VectorFill{Color32{0xe9, 0x70, 0x5f, 255}, 1.0f}));
    EXPECT_EQ(look.Fill(0, 1), (VectorFill{Color32{0x6e, 0xc1, 0xe4, 255}, 0.5f}));
    EXPECT_EQ(look.Fill(0, 2), (VectorFill{Color32{0xf7, 0xc9, 0x48, 0x80}, 0.25f}));
    // An unknown id gives a null pointer, while an index past the end throws. Layer 1 holds one
    // shape, so Fill(1, 1) is the first index out of range.
    auto copy = image.NewLook();
    ASSERT_NE(copy.FindFill("spot"), nullptr);
    EXPECT_EQ(*copy.FindFill("spot"), copy.Fill(1, 0));
    EXPECT_EQ(copy.FindFill("nothing"), nullptr);
    EXPECT_THROW(copy.Fill(1, 1), std::out_of_range);
}

TEST(VectorImage, RecolouredFillDrawsAndTheOthersKeepTheirColours) {
    auto image = Swatches();
    auto look = image.NewLook();
    // The dot layer covers the point sampled below for the recoloured shape, so it has to be
    // hidden for that fill to be seen.
    look.SetLayerVisible(1, false);
    **look.FindFill("left") = VectorFill{Color32{0x4f, 0x8f, 0x4a, 255}, 1.0f};
    // At scale 2 the 40 by 20 picture becomes 80 by 40 pixels, so pixel (20, 20) is picture point
    // (10, 10) and pixel (60, 30) is (30, 15).
    auto raster = image.Rasterise(look, 2.0f);
    ASSERT_EQ(raster.Width, 80);
    ASSERT_EQ(raster.Height, 40);
    EXPECT_THAT(PixelAt(raster, 20, 20), NearPixel(std::array{0x4f, 0x8f, 0x4a, 255}, 1));
    // Half opacity over nothing, premultiplied.
    EXPECT_THAT(PixelAt(raster, 60, 10), NearPixel(std::array{0x37, 0x61, 0x72, 128}, 2));
    // Alpha 0x80 and opacity 0.25 both apply: about an eighth.
    EXPECT_THAT(PixelAt(raster, 60, 30), NearPixel(std::array{0x1f, 0x19, 0x09, 32}, 2));
}

TEST(VectorImage, OpacityAppliesApartFromTheAlphaByte) {
    auto image = Swatches();
    struct Case {
        uint8_t Alpha;
        float Opacity;
        int Expected;
    };
    // Alpha and opacity multiply: 128 with 0.5 gives 64. The case with opacity 0 expects alpha 0,
    // which also shows that no other shape covers the sampled pixel.
    for (auto [alpha, opacity, expected] :
         {Case{255, 1.0f, 255}, Case{255, 0.5f, 128}, Case{128, 1.0f, 128}, Case{128, 0.5f, 64}, Case{255, 0.0f, 0}}) {
        auto look = image.NewLook();
        look.Fill(0, 0) = VectorFill{Color32{255, 255, 255, alpha}, opacity};
        auto raster = image.Rasterise(look, 1.0f);
        EXPECT_NEAR(PixelAt(raster, 4, 4)[3], expected, 1) << int(alpha) << " " << opacity;
    }
}

TEST(VectorImage, EveryRebuildStartsFromTheAuthoredLook) {
    auto image = Swatches();
    auto changed = image.NewLook();
    changed.Fill(0, 0) = VectorFill{Color32{0, 0, 255, 255}, 1.0f};
    // A fill is optional, and resetting it takes the fill away altogether, unlike an opacity of 0.
    changed.Fill(0, 1).reset();
    changed.SetLayerVisible(1, false);
    // The raster is dropped on purpose: the call is here to show that drawing a changed look
    // leaves nothing behind in the image.
    image.Rasterise(changed, 1.0f);

    auto fresh = image.NewLook();
    EXPECT_EQ(fresh, image.AuthoredLook());
    auto raster = image.Rasterise(fresh, 1.0f);
    // One sample for each thing changed above: the first fill, the removed second fill, and the
    // hidden layer, whose colour lies on top at (10, 10).
    EXPECT_THAT(PixelAt(raster, 2, 2), NearPixel(std::array{0xe9, 0x70, 0x5f, 255}, 1));
    EXPECT_THAT(PixelAt(raster, 30, 5), NearPixel(std::array{0x37, 0x61, 0x72, 128}, 2));
    EXPECT_THAT(PixelAt(raster, 10, 10), NearPixel(std::array{0x5b, 0x40, 0x34, 255}, 1));
}

TEST(VectorImage, HiddenLayersNeitherDrawNorCountInBounds) {
    // The rect outside any group makes up layer 0, which puts the group "far" at index 1.
    auto image = VectorImage::Parse("art/two.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"
        data-pivot="0.5 0"><rect x="10" y="10" width="20" height="40" fill="#fff"/>
        <g id="far"><rect x="80" y="30" width="10" height="10" fill="#fff"/></g></svg>)");
    EXPECT_EQ(image.Pivot(), Vector2(0.5f, 0.0f));
    // Around the pivot at the bottom middle, y up.
    EXPECT_EQ(image.Bounds(), (Rect{-40, 0, 80, 40}));
    // File point (x, y) lands at (x - 50, 50 - y). The loose rect spans -40 to -20 across and the
    // far one 30 to 40, so hiding the far one cuts the width from 80 to 20.
    auto look = image.NewLook();
    look.SetLayerVisible(1, false);
    EXPECT_EQ(image.Bounds(look), (Rect{-40, 0, 20, 40}));
    auto raster = image.Rasterise(look, 1.0f);
    EXPECT_EQ(PixelAt(raster, 85, 35)[3], 0);
    EXPECT_EQ(PixelAt(raster, 15, 35)[3], 255);
    // The raster covers the whole view box whatever is hidden; just the bounds shrink to the
    // visible shapes.
    EXPECT_EQ(raster.Area, (Rect{-50, 0, 100, 50}));
}

TEST(VectorImage, RefusesWhatWouldNotDrawAsWrittenNamingThePlace) {
    struct Case {
        const char* Text;
        const char* Place;
        const char* Reason;
    };
    // Each case gives the line and element path expected in the message. A path step carries an id
    // when the element has one, or a position such as rect[2] when siblings share the name. Line
    // breaks in the text are placed so that the faulty element falls on the expected line.
    const Case cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\">\n<g>\n<rect></g></svg>", ":3:", "malformed"},
        {"<svg viewBox=\"0 0 1 1\"/>", ":1: /svg:", "xmlns"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\">\n</svg>", ":1: /svg:", "viewBox"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\">\n<g id=\"sign\">\n<text>Hi</text></g></svg>",
         ":3: /svg/g[@id='sign']/text:", "string table"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"><style>rect{fill:red}</style></svg>",
         ":1: /svg/style:", "style sheet"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 1 "
         "1\">\n<use xlink:href=\"/etc/passwd\"/></svg>",
         ":2: /svg/use:", "outside the picture"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"><rect/>\n<rect fill=\"url(#none)\"/></svg>",
         ":2: /svg/rect[2]:", "names no element"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\">\n\n<circle style=\"fill: chartreuse\"/></svg>",
         ":3: /svg/circle:", "not a colour"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"><blink/></svg>",
         "/svg/blink:", "not supported"},
    };
    for (const auto& c : cases) {
        try {
            VectorImage::Parse("art/broken.svg", c.Text);
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const VectorError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("art/broken.svg"), HasSubstr(c.Place), HasSubstr(c.Reason)))
                << c.Text;
        }
    }
}
