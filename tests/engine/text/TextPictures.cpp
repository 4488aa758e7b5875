/*
 * Turns a rendered text image into an opaque PNG and counts the pixels whose alpha is not zero,
 * both reading four bytes a pixel with alpha last.
 */
#include "engine/text/TextPictures.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace test {

bool WriteTextPng(const engine::TextImage& image, const std::string& path) {
    if (image.Empty()) return false;
    // Premultiplied ink over the paper colour: out = ink + paper * (1 - alpha).
    constexpr int Paper[3] = {0xFF, 0xF8, 0xE7};
    std::vector<unsigned char> rgb(static_cast<std::size_t>(image.Width) * image.Height * 3);
    for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
        const int alpha = image.Pixels[i * 4 + 3];
        for (int c = 0; c < 3; ++c) {
            // The sum fits a byte as long as no colour exceeds its alpha: ink 128 at alpha 128
            // over paper 255 gives 128 + 127 = 255.
            rgb[i * 3 + c] = static_cast<unsigned char>(image.Pixels[i * 4 + c] + Paper[c] * (255 - alpha) / 255);
        }
    }
    return stbi_write_png(path.c_str(), image.Width, image.Height, 3, rgb.data(), image.Width * 3) != 0;
}

int InkedPixels(const engine::TextImage& image) {
    int inked = 0;
    for (std::size_t i = 3; i < image.Pixels.size(); i += 4)
        inked += image.Pixels[i] != 0;
    return inked;
}

} // namespace test
