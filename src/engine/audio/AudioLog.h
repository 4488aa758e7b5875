#pragma once

#include <string_view>

namespace engine {

// Audio's notices, one line each; they go to standard error until the engine's log can take them.
void AudioNotice(std::string_view message);

} // namespace engine
