#pragma once

#include "engine/graph/Graph.h"

namespace MyGame::Graphs {

/// On a toothbrush: while it is moved with its bristles (a child "Bristles") at a character's mouth, the mouth
/// foams; the foam stops a moment after the brush is still or gone.
class ToothbrushGraph : public engine::Graph {
public:
    static void Describe(engine::Type<ToothbrushGraph>&) {}

    static constexpr const char* BristlesChild = "Bristles";
    static constexpr float Reach = 0.15f;

protected:
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;
};

} // namespace MyGame::Graphs
