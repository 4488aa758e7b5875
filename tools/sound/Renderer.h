#pragma once

#include <cstdint>
#include <vector>

#include "sound/Recipe.h"

namespace sound {

/// A rendered sound: interleaved 16-bit samples, peaking at the recipe's level.
struct Rendered {
    int Channels = 1;
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;

    std::size_t FrameCount() const { return Samples.size() / static_cast<std::size_t>(Channels); }
};

Rendered Render(const Recipe& recipe, int sampleRate = 44100);

} // namespace sound
