#pragma once

#include "engine/math/Vector.h"

namespace QV::Brel::Core::Avatar {

/// A character's eyes: they look at a point in the world, or back to where they rest.
class IEyeLooking {
public:
    virtual ~IEyeLooking() = default;
    virtual void LookAt(engine::Vector2 worldPoint) = 0;
    virtual void LookAtDefault() = 0;
};

} // namespace QV::Brel::Core::Avatar
