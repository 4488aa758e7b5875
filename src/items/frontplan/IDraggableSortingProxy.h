#pragma once

#include "scene/drag/IDraggable.h"
#include "scene/rendering/ISortingProxy.h"

namespace QV::Brel::Core {

/// Something the front plane lifts while it is dragged: it follows a finger and can be moved to a layer and order.
class IDraggableSortingProxy : public IDraggable {
public:
    // Its sorting is reached through this rather than a second sorting base, which would hide the one most such
    // objects already have from the lookups by interface.
    virtual ISortingProxy& SortingProxy() = 0;
    // Stands for its sorting wherever a sorting proxy is asked for.
    operator ISortingProxy&() { return SortingProxy(); }
};

} // namespace QV::Brel::Core
