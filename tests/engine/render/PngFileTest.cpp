/*
 * Writes a tiny picture to a temporary folder and checks the PNG header byte by byte, then checks
 * that a wrong pixel count and a missing folder are refused.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "engine/render/PngFile.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

TEST(PngFileTest, WritesAPictureOfItsSizeAndRefusesPixelsThatDoNotFillIt) {
    test::TemporaryFolder folder;
    const std::filesystem::path path = folder / "two.png";
    std::vector<Color32> pixels{{255, 0, 0, 255}, {0, 0, 255, 0}, {0, 255, 0, 128},
                                {0, 0, 0, 255},   {9, 9, 9, 9},   {1, 2, 3, 4}};
    WritePng(path, 3, 2, pixels);
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    // The checks below index up to byte 25, so a shorter file must stop the test here.
    ASSERT_GE(bytes.size(), 26u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    // The header's width and height, then 8 bits of RGBA (colour type 6).
    EXPECT_EQ(bytes[19], 3);
    // PNG stores sizes as four bytes, highest first, so a small height shows in the last one.
    EXPECT_EQ(bytes[23], 2);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 6);

    // Six pixels cannot fill 3 x 3.
    EXPECT_THROW(WritePng(folder / "short.png", 3, 3, pixels), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(folder / "short.png"));
    EXPECT_THROW(WritePng(folder / "no-such-folder/x.png", 3, 2, pixels), std::runtime_error);
}

} // namespace
} // namespace engine
