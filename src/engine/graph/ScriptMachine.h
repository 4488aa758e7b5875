#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Graph;

/// Runs one graph, named by its class in content, on this entity.
class ScriptMachine : public Component {
public:
    static void Describe(Type<ScriptMachine>& type);

    Graph* GetGraph() const { return _instance.get(); }
    // A fresh instance of the graph that begins at once; safe from inside the graph's own event.
    void Restart();

private:
    friend class GraphEvents;
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deliver(std::string_view name, std::span<const Value> arguments);
    bool Create();

    std::string _graph;
    // Shared, so that a graph restarted or destroyed inside its own event finishes that event first.
    std::shared_ptr<Graph> _instance;
    bool _begun = false;
};

} // namespace engine
