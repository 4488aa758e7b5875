#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The system's default sound device, or null when there is none.
std::unique_ptr<AudioBackend> OpenDefaultBackend();
// A device that plays into memory at the given rate, or null when the library cannot make one.
std::unique_ptr<AudioBackend> OpenLoopbackBackend(int sampleRate);

} // namespace engine
