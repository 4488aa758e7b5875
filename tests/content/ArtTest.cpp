/*
 * Loads every SVG picture under art/, draws it at double size and checks its pixels and its text
 * against the rules of the game's look. The pixels tell whether there is black or the brown
 * outline, while the file's own text holds the attributes that excuse a picture from the outline
 * or give its slice borders. With GORB_ART_SHEET set to a folder, each drawing is also written
 * there as a PNG.
 */
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/vector/VectorSprite.h"
#include "support/SourceFolder.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

using namespace engine;

namespace {

class ArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Mounts are shared by the whole process, so whatever an earlier test mounted has to go
        // before the real content comes in.
        Content::UnmountAll();
        Content::Mount(test::SourceFolder() + "/content");
    }
    void TearDown() override { Content::UnmountAll(); }
};

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Straight RGBA over paper, for a picture file that shows soft shadows as they will look on a page.
std::vector<uint8_t> OverPaper(const VectorRaster& raster) {
    std::vector<uint8_t> out(raster.Pixels);
    const int paper[3] = {0xEA, 0xF7, 0xEF};
    for (size_t i = 0; i < out.size(); i += 4) {
        int a = out[i + 3];
        // The colour is added as it stands and only the paper is weighted by what alpha leaves
        // open. A value of 100 with alpha 128 over paper 0xEA gives 100 + 234 * 127 / 255 = 216.
        for (int c = 0; c < 3; ++c)
            out[i + c] = uint8_t(std::min(255, out[i + c] + paper[c] * (255 - a) / 255));
        out[i + 3] = 255;
    }
    return out;
}

} // namespace

// Every picture loads through the strict loader, draws without black and with the one brown outline, and a sliced
// piece's borders leave a middle to stretch.
TEST_F(ArtTest, EveryPictureDrawsInTheLook) {
    // The paths come without their extension, which is why the names below have none and Find is
    // given svg again.
    std::vector<std::string> pictures = Content::List("art/", "svg");
    for (const char* piece : {"ui/panel", "ui/ribbon", "ui/button_primary", "ui/button_plain", "ui/button_close",
                              "ui/card", "ui/badge", "ui/tab_on", "ui/tab_off", "ui/bar_track", "ui/bar_fill",
                              "scene/sky", "scene/hills", "scene/fence", "scene/cottage", "scene/carrot", "scene/coin"})
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), std::string("art/") + piece), pictures.end()) << piece;
    const char* sheet = std::getenv("GORB_ART_SHEET");
    for (const std::string& path : pictures) {
        SCOPED_TRACE(path);
        std::shared_ptr<VectorSprite> sprite = Resources::Load<VectorSprite>(path);
        const VectorImage& image = sprite->Image();
        VectorRaster raster = image.Rasterise(image.NewLook(), 2.0f);
        bool outline = false, black = false;
        for (size_t i = 0; i < raster.Pixels.size(); i += 4) {
            const uint8_t* p = &raster.Pixels[i];
            // Only fully opaque pixels count, so soft shadows and blended edges are neither black
            // nor outline. The brown itself has a red of 0x5b and stays clear of the black limit
            // of 0x30.
            black |= p[3] == 255 && p[0] < 0x30 && p[1] < 0x30 && p[2] < 0x30;
            outline |= p[3] == 255 && p[0] == 0x5b && p[1] == 0x40 && p[2] == 0x34;
        }
        std::string text = FileText(*Content::Find(path, "svg"));
        EXPECT_FALSE(black);
        // A backdrop of open air, such as a sky stretched behind a scene, has no edge to draw round.
        const bool edged = text.find("data-outline=\"none\"") == std::string::npos;
        EXPECT_TRUE(outline || !edged);

        std::smatch slice;
        if (std::regex_search(text, slice, std::regex(R"re(data-slice="([^"]*)")re"))) {
            std::istringstream numbers(slice[1].str());
            float left = -1, bottom = -1, right = -1, top = -1;
            // The borders are read as left, bottom, right, top. A missing or unreadable number
            // puts the stream in a failed state, which the assertion catches.
            numbers >> left >> bottom >> right >> top;
            ASSERT_TRUE(numbers && left >= 0 && bottom >= 0 && right >= 0 && top >= 0) << slice[1];
            EXPECT_LT(left + right, image.Size().x);
            EXPECT_LT(bottom + top, image.Size().y);
        } else {
            // Without slice borders a picture passes only if it lies outside art/ui/ or has close
            // in its path.
            EXPECT_FALSE(path.starts_with("art/ui/") && path.find("close") == std::string::npos)
                << "a kit piece stretches, so it says where its corners end";
        }

        if (sheet) {
            // Drops the leading art/ and flattens the rest, so art/ui/panel becomes ui-panel.png.
            std::string name = path.substr(4);
            std::replace(name.begin(), name.end(), '/', '-');
            std::vector<uint8_t> pixels = OverPaper(raster);
            std::string file = std::string(sheet) + "/" + name + ".png";
            stbi_write_png(file.c_str(), raster.Width, raster.Height, 4, pixels.data(), raster.Width * 4);
        }
    }
}
