#pragma once

#include "scene/drag/IDraggable.h"
#include "scene/rendering/ISortingProxy.h"

namespace QV::Brel::Core {

/// Something the front plane lifts while it is dragged: it follows a finger and can be moved to a layer and order.
class IDraggableSortingProxy : public IDraggable, public ISortingProxy {};

} // namespace QV::Brel::Core
