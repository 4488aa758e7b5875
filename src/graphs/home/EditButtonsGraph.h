#pragma once

#include <string_view>

#include "engine/graph/Graph.h"

namespace engine {
class Entity;
}

namespace MyGame::Graphs {

/// On a piece or an item of the home: its flip and remove buttons pop up while it is the one selected in edit
/// mode, and go when it is let go of or edit mode ends. The buttons are the child named by the entity's variable
/// "editButtons", else the child "EditButtons".
class EditButtonsGraph : public engine::Graph {
public:
    static void Describe(engine::Type<EditButtonsGraph>&) {}

    static constexpr std::string_view ButtonsChild = "EditButtons";
    static constexpr std::string_view ButtonsVariable = "editButtons";
    // Seconds the buttons take to pop up.
    static constexpr float PopSeconds = 0.2f;

protected:
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;

private:
    engine::Entity* Buttons() const;
    void Show(bool show);
};

} // namespace MyGame::Graphs
