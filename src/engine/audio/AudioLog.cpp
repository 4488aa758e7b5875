#include "engine/audio/AudioLog.h"

#include <fmt/format.h>

namespace engine {

void AudioNotice(std::string_view message) {
    fmt::print(stderr, "audio: {}\n", message);
}

} // namespace engine
