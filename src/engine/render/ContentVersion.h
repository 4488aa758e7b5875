#pragma once

#include <cstdint>

namespace engine {

// A number never handed out before: textures and materials take a fresh one when made and whenever what they show
// changes, so that an equal number means the same object in the same state, even where a new object took the address
// of one that went.
inline uint64_t NextContentVersion() {
    static uint64_t last = 0;
    return ++last;
}

} // namespace engine
