/*
 * Checks that the pixels fill the given size, then hands them to stb_image_write, whose
 * implementation is compiled privately into this unit.
 */
#include "engine/render/PngFile.h"

#include <stdexcept>

#include <fmt/format.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

static_assert(sizeof(Color32) == 4, "PNG rows are written straight from the pixels");

void WritePng(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels) {
    // Both factors are widened before multiplying, so a large picture cannot overflow int.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height))
        throw std::invalid_argument(
            fmt::format("{}: {} pixels do not make a {}x{} picture", path.string(), pixels.size(), width, height));
    // The stride is width * 4 bytes: rows are packed without padding.
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error(fmt::format("cannot write the picture {}", path.string()));
}

} // namespace engine
