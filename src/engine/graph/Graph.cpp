/*
 * Gives a graph access to the machine that runs it, that machine's entity and its variables,
 * throwing when it has no machine.
 */
#include "engine/graph/Graph.h"

#include "engine/graph/ScriptMachine.h"
#include "engine/graph/Variables.h"

namespace engine {

Entity& Graph::Self() const {
    return Machine().GetEntity();
}

ScriptMachine& Graph::Machine() const {
    if (!_machine) throw NullReferenceError("The graph runs on no machine");
    return *_machine;
}

Variables& Graph::Vars() const {
    return *Self().GetComponent<Variables>();
}

} // namespace engine

ENGINE_REGISTER(engine::Graph)
