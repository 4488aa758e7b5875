#include <gtest/gtest.h>

#include "engine/vector/VectorError.h"
#include "icon/Icon.h"

namespace {

// A wide picture: a half-clear red band across its whole view box.
constexpr const char* Band = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 8">
  <rect width="16" height="8" fill="#ff0000" fill-opacity="0.5"/>
</svg>)";

TEST(IconTest, AWidePictureIsCentredInTheSquareWithItsColourWholeBesideItsAlpha) {
    engine::VectorImage picture = engine::VectorImage::Parse("band.svg", Band);
    std::vector<engine::Color32> pixels = icon::Render(picture, 16);
    ASSERT_EQ(pixels.size(), 16u * 16u);
    auto at = [&](int x, int y) { return pixels[size_t(y) * 16 + x]; };
    // The band fills rows 4 to 11; above and below stays clear.
    EXPECT_EQ(at(8, 1).a, 0);
    EXPECT_EQ(at(8, 14).a, 0);
    engine::Color32 middle = at(8, 8);
    EXPECT_NEAR(middle.a, 128, 1);
    EXPECT_EQ(middle.r, 255) << "the rasteriser's premultiplied red would read as half as bright";
    EXPECT_EQ(middle.g, 0);
    EXPECT_EQ(at(0, 4).a, middle.a);
    EXPECT_THROW(icon::Render(picture, 0), engine::VectorError);
}

} // namespace
