#pragma once

#include "engine/graph/Graph.h"

namespace MyGame::Graphs {

/// On the scene's custom-event centre: the main buttons bounce away while the home is in edit mode and pop back
/// when it leaves. Only the house designer's "ToggleEditMode" says which way it went.
class MainButtonsEditModeGraph : public engine::Graph {
public:
    static void Describe(engine::Type<MainButtonsEditModeGraph>&) {}

protected:
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;
};

} // namespace MyGame::Graphs
