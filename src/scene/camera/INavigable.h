#pragma once

#include "engine/math/Vector.h"
#include "scene/kernel/IEntity.h"

namespace QV::Brel::Core {

/// An object the camera watches while it is dragged, to pan after it near the screen's sides.
class INavigable : public IEntity {
public:
    // The world point tested against the screen's edges.
    virtual engine::Vector3 NaviReferencePosition() const = 0;
};

} // namespace QV::Brel::Core
