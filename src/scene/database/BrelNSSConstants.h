#pragma once

#include "scene/saveable/Guid.h"

namespace QV::Brel::Core::Database {

/// Ids with a fixed meaning in the saved rows.
struct BrelNSSConstants {
    // The holder of an object that lies in no one's area.
    static constexpr Guid OrphanObjectID{};
    static constexpr Guid UserItemDraggablePoolObjectID{{0, 0, 0, 2}};
};

} // namespace QV::Brel::Core::Database
