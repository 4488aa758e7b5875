#pragma once

#include <filesystem>

#include "sound/Renderer.h"

namespace sound {

// Writes 16-bit PCM WAV, replacing the file only once the new one is complete.
void WriteWav(const Rendered& sound, const std::filesystem::path& path);

} // namespace sound
