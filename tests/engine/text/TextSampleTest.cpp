#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "engine/text/TextPictures.h"

namespace engine {
namespace {

// Renders a short English and Chinese paragraph to a PNG, to look at; GORB_TEXT_SAMPLE names the file.
TEST(TextSample, EnglishAndChineseParagraphRendersToAPicture) {
    TextLayout layout;
    TextStyle style;
    style.Size = 28.0f;
    layout.SetStyle(style);
    layout.SetBox(420.0f, std::nullopt);
    layout.SetText("Water your <b>carrots</b> every morning and they grow <color=#4F8F4A>twice as fast</color>. "
                   "Read the <link=terms><color=#6EC1E4>garden rules</color></link>.\n"
                   "每天早上给<b>胡萝卜</b>浇水，它们会长得<color=#E9705F>快一倍</color>。");
    const TextImage image = layout.Rasterize(2.0f);
    EXPECT_EQ(layout.MissingGlyphCount(), 0);
    EXPECT_GT(test::InkedPixels(image), 0);
    const char* path = std::getenv("GORB_TEXT_SAMPLE");
    if (path != nullptr) {
        EXPECT_TRUE(test::WriteTextPng(image, path));
    }
}

} // namespace
} // namespace engine
