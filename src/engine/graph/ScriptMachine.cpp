/*
 * Builds the graph that content names and passes it the component's enabling, disabling and
 * events. Create makes the instance, the first enable begins it, and Deliver drops events until
 * then. Calls into the graph hold a local shared pointer, because the graph may restart or destroy
 * its own machine meanwhile.
 */
#include "engine/graph/ScriptMachine.h"

#include "engine/core/Log.h"
#include "engine/graph/Graph.h"

namespace engine {

void ScriptMachine::Describe(Type<ScriptMachine>& type) {
    type.Field("graph", &ScriptMachine::_graph);
}

bool ScriptMachine::Create() {
    const TypeInfo* type = Registry::Find(_graph);
    std::unique_ptr<Record> record;
    if (type && type->Kind() == TypeKind::Record) record = type->CreateRecord();
    auto* graph = dynamic_cast<Graph*>(record.get());
    // Null alike for an unknown name, a type that is no record and a record that is no Graph.
    if (!graph) {
        Log::Error("{}: there is no graph class \"{}\"", DebugName(), _graph);
        _instance.reset();
        return false;
    }
    record.release();
    _instance.reset(graph);
    _instance->_machine = this;
    _begun = false;
    return true;
}

void ScriptMachine::OnMade() {
    Create();
}

void ScriptMachine::OnEnable() {
    std::shared_ptr<Graph> graph = _instance;
    if (!graph) return;
    if (!_begun) {
        // Set before OnBegin, so that events raised in there are delivered and a nested enable
        // does not begin twice.
        _begun = true;
        graph->OnBegin();
    }
    // OnBegin may have replaced the graph or disabled the machine; then this call is skipped.
    if (_instance == graph && IsActiveAndEnabled()) graph->OnEnable();
}

void ScriptMachine::OnDisable() {
    if (std::shared_ptr<Graph> graph = _instance) graph->OnDisable();
}

void ScriptMachine::OnDestroy() {
    if (_instance) _instance->_machine = nullptr;
    _instance.reset();
}

void ScriptMachine::Restart() {
    // Cuts off the old graph: if its event is still running, Machine() throws in it from here on.
    if (_instance) _instance->_machine = nullptr;
    if (!Create()) return;
    if (IsActiveAndEnabled()) {
        std::shared_ptr<Graph> graph = _instance;
        _begun = true;
        graph->OnBegin();
        if (_instance == graph && IsActiveAndEnabled()) graph->OnEnable();
    }
}

void ScriptMachine::Deliver(std::string_view name, std::span<const Value> arguments) {
    std::shared_ptr<Graph> graph = _instance;
    if (graph && _begun) graph->OnEvent(name, arguments);
}

} // namespace engine

ENGINE_REGISTER(engine::ScriptMachine)
