#pragma once

#include <filesystem>
#include <span>

#include "engine/math/Color.h"

namespace engine {

// Writes pixels with straight alpha, rows from the top down, as an RGBA PNG. Throws std::invalid_argument when the
// pixels do not fill the size and std::runtime_error when the file cannot be written.
void WritePng(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels);

} // namespace engine
