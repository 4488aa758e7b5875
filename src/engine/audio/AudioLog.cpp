/*
 * Passes audio's notices to the engine's log, marked as audio's.
 */
#include "engine/audio/AudioLog.h"

#include "engine/core/Log.h"

namespace engine {

void AudioNotice(std::string_view message) {
    Log::Warning("audio: {}", message);
}

} // namespace engine
