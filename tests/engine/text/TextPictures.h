#pragma once

#include <string>

#include "engine/text/TextImage.h"

namespace test {
// Writes a text image as a PNG on a paper-coloured ground, for a person to look at.
bool WriteTextPng(const engine::TextImage& image, const std::string& path);
// The number of pixels with any ink.
int InkedPixels(const engine::TextImage& image);
} // namespace test
