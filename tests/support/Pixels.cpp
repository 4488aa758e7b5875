/*
 * Compares colours, counts the pixels that stand out from the sky and saves pictures on request.
 */
#include "support/Pixels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/PngFile.h"

namespace test {

// Alpha is ignored, so colours that differ only in opacity are 0 apart.
int ColourDistance(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

int CountInk(std::span<const engine::Color32> pixels, int width, int height, PixelBox box, int tolerance) {
    int count = 0;
    // Clips the box: X from -5 to 3 covers columns 0 to 2.
    for (int y = std::max(box.Y0, 0); y < std::min(box.Y1, height); ++y)
        for (int x = std::max(box.X0, 0); x < std::min(box.X1, width); ++x)
            if (ColourDistance(pixels[size_t(y) * width + x], Sky) > tolerance) ++count;
    return count;
}

void SaveShot(std::span<const engine::Color32> pixels, int width, int height, const std::string& name) {
    const char* folder = std::getenv("GORB_SHOT");
    if (!folder || pixels.size() < size_t(width) * height) return;
    // Flips the rows: with a height of 3, row 0 takes source row 2.
    std::vector<engine::Color32> rows(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[size_t(height - 1 - y) * width], width, &rows[size_t(y) * width]);
    engine::WritePng(std::string(folder) + "/" + name, width, height, rows);
}

} // namespace test
