#pragma once

#include "engine/graph/Graph.h"

namespace MyGame::Graphs {

/// On a switchable thing (a lamp, a shaker): a tap outside edit mode flips its switch, and its child "On" shows
/// exactly while the switch is on.
class ToggleSwitchGraph : public engine::Graph {
public:
    static void Describe(engine::Type<ToggleSwitchGraph>&) {}

    static constexpr const char* OnChild = "On";

protected:
    void OnBegin() override;
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;

private:
    void ShowState();
};

} // namespace MyGame::Graphs
