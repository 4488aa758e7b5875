#pragma once

#include <string_view>

namespace engine {

// Audio's notices, one line each, as warnings in the engine's log.
void AudioNotice(std::string_view message);

} // namespace engine
