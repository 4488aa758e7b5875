#pragma once

#include <cstdint>

namespace engine {

/// Counts the GL contexts made and gone. A GL name (a texture, a program, a framebuffer) belongs to the context that
/// made it: an object that outlives that context must not delete its name, which the next context may have handed out
/// again to something of its own.
class GlContext {
public:
    static uint64_t Current() { return _current; }
    // A context has been made current, or has gone: what was made before belongs to no living context.
    static void Changed() { ++_current; }

private:
    static inline uint64_t _current = 0;
};

} // namespace engine
