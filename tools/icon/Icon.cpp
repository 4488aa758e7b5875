/*
 * Fits a vector picture into a transparent square by rasterising it at one density and copying the
 * result to the middle, turning premultiplied colours into straight ones on the way.
 */
#include "icon/Icon.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/vector/VectorError.h"

namespace icon {

std::vector<engine::Color32> Render(const engine::VectorImage& picture, int side) {
    if (side <= 0)
        throw engine::VectorError(fmt::format("{}: an icon of {} px makes no picture", picture.Name(), side));
    engine::Vector2 size = picture.Size();
    // The longer side sets the scale: 200 by 100 at side 50 gives 0.25.
    float density = side / std::max(size.x, size.y);
    engine::VectorRaster raster = picture.Rasterise(picture.AuthoredLook(), density);
    // Clamping crops a raster larger than the square, which keeps the offsets from going negative
    // and the writes in bounds.
    int width = std::min(raster.Width, side), height = std::min(raster.Height, side);
    int left = (side - width) / 2, top = (side - height) / 2;

    std::vector<engine::Color32> pixels(size_t(side) * side, engine::Color32{0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by the raster's full width, since the clamped one may be shorter.
            const uint8_t* in = &raster.Pixels[(size_t(y) * raster.Width + x) * 4];
            engine::Color32& out = pixels[size_t(top + y) * side + left + x];
            // The rasteriser premultiplies; a PNG keeps each colour whole beside its alpha.
            if (in[3] == 0) continue;
            // For example, 64 at alpha 128 gives 127.5, rounded to 128; the cap stops a channel
            // above its alpha from wrapping.
            auto straight = [&](uint8_t channel) {
                return uint8_t(std::min(255, int(std::lround(channel * 255.0 / in[3]))));
            };
            out = {straight(in[0]), straight(in[1]), straight(in[2]), in[3]};
        }
    return pixels;
}

} // namespace icon
