// gorb-icon PICTURE.svg OUT.png SIDE: draws a vector picture as a square PNG icon of SIDE pixels.
#include <charconv>
#include <exception>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/render/PngFile.h"
#include "engine/vector/VectorImage.h"
#include "icon/Icon.h"

int main(int argc, char** argv) {
    int side = 0;
    std::string_view sideText = argc == 4 ? argv[3] : "";
    auto [end, error] = std::from_chars(sideText.data(), sideText.data() + sideText.size(), side);
    if (argc != 4 || error != std::errc() || end != sideText.data() + sideText.size() || side <= 0) {
        fmt::print(stderr, "usage: gorb-icon PICTURE.svg OUT.png SIDE\n");
        return 2;
    }
    std::string picturePath = argv[1];
    try {
        std::ifstream file(picturePath);
        if (!file) {
            fmt::print(stderr, "{}: cannot be read\n", picturePath);
            return 1;
        }
        std::stringstream text;
        text << file.rdbuf();
        engine::VectorImage picture = engine::VectorImage::Parse(picturePath, text.str());
        engine::WritePng(argv[2], side, side, icon::Render(picture, side));
    } catch (const std::exception& error) {
        // Each error names the file it is about.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
