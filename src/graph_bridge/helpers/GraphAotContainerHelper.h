#pragma once

#include <memory>
#include <vector>

#include "engine/core/Value.h"
#include "engine/reflect/Type.h"

namespace QV::Brel::Core {
class ActionAreaAttach;
}

namespace QV::Brel::Core::VisualScripting {

// The untyped list graphs pass around: shared, so that a graph and a helper see the same list.
using GraphList = std::shared_ptr<std::vector<engine::Value>>;

/// List operations for graphs.
struct GraphAotContainerHelper {
    // Appends the area's possessed objects of that type or derived, in order, to `resultList` and returns it.
    static GraphList GetPossessedObjects(const ActionAreaAttach& area, const engine::TypeInfo& type,
                                         GraphList resultList);
    // Shuffles the list itself, or a new copy of it, and returns what it shuffled.
    static GraphList Shuffle(GraphList list, bool inPlace);
};

} // namespace QV::Brel::Core::VisualScripting
