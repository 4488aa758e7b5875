#pragma once

#include "engine/graph/Graph.h"

namespace MyGame::Graphs {

/// On a television: a tap outside edit mode switches it on with the next programme, or off.
class TVScreenGraph : public engine::Graph {
public:
    static void Describe(engine::Type<TVScreenGraph>&) {}

protected:
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;
};

} // namespace MyGame::Graphs
