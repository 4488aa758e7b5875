/*
 * Adds a single hook to the runtime's fixed step, which advances the 2D world and then the 3D one
 * by the same fixed time.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void PhysicsSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Runtime::AddHook(FramePhase::FixedStep, [] {
        Physics2D::Simulate(Time::FixedDeltaTime());
        Physics::Simulate(Time::FixedDeltaTime());
    });
}

} // namespace engine
