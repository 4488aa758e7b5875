#pragma once

#include <cstdint>

namespace engine {

/// A slot and generation in one of the physics registries; a stale handle names nothing.
template <typename Tag>
struct PhysicsHandle {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 is never issued

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
};

using ColliderHandle2D = PhysicsHandle<struct ColliderTag2D>;
using BodyHandle2D = PhysicsHandle<struct BodyTag2D>;
using JointHandle2D = PhysicsHandle<struct JointTag2D>;
using ColliderHandle3D = PhysicsHandle<struct ColliderTag3D>;
using BodyHandle3D = PhysicsHandle<struct BodyTag3D>;

} // namespace engine
