#pragma once

namespace engine {

/// Steps the plane's and the 3D world in each fixed step, after the components' own fixed steps, and delivers the
/// contacts that the step queued.
class PhysicsSystem {
public:
    // Idempotent; the worlds call it when first used.
    static void Install();
};

} // namespace engine
