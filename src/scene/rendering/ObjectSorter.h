#pragma once

#include "engine/math/Vector.h"

namespace QV::Brel::Core {

class ISortingProxy;

/// Puts an object standing on the floor on the range layer and order of its depth there.
struct ObjectSorter {
    // Through the scene camera's floor; without a camera in the scene the object keeps its sorting.
    static void SortInArea(ISortingProxy& sortingProxy, engine::Vector2 targetPosition);
};

} // namespace QV::Brel::Core
