#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QV::Brel::Core {

/// An item that names the pivot by which pivot-matching areas place it: the area moves the drop point so that
/// this pivot lands on its target point.
class IMatchingPivotProvider {
public:
    virtual ~IMatchingPivotProvider() = default;
    virtual engine::Ref<engine::Transform> GetMatchingPivot() = 0;
};

} // namespace QV::Brel::Core
