#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace MyGame::Graphs {

/// Raises "OnUpdate" on its entity every frame, for graphs that work frame by frame.
class GraphUpdateEvent : public engine::Component {
public:
    static void Describe(engine::Type<GraphUpdateEvent>&) {}

    static constexpr std::string_view OnUpdateEvent = "OnUpdate";

private:
    void OnUpdate() override;
};

} // namespace MyGame::Graphs
