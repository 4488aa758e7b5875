#pragma once

#include "engine/graph/Graph.h"

namespace MyGame::Graphs {

/// On a hair tool: put on a character's head, a hair dye gives the hair the dye's colour and scissors give it a
/// short cut.
class HairToolGraph : public engine::Graph {
public:
    static void Describe(engine::Type<HairToolGraph>&) {}

    // What the scissors leave.
    static constexpr const char* ShortCut = "HairSpiky";

protected:
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;
};

} // namespace MyGame::Graphs
