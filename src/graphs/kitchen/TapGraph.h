#pragma once

#include "engine/graph/Graph.h"

namespace MyGame::Graphs {

/// On a kitchen tap: a tap on its handle outside edit mode runs the water for a moment and fills the container that
/// stands in the sink below it (a child "Sink" of the tap or of its parent), which drips a little afterwards.
class TapGraph : public engine::Graph {
public:
    static void Describe(engine::Type<TapGraph>&) {}

    static constexpr const char* SinkChild = "Sink";
    static constexpr const char* WaterChild = "Water";
    static constexpr float RunSeconds = 1.0f;
    static constexpr float DripSeconds = 2.0f;

protected:
    void OnBegin() override;
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;

private:
    void Run();
};

} // namespace MyGame::Graphs
