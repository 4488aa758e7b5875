#pragma once

#include "engine/graph/Graph.h"

namespace QV::Brel::Core {
class ItemDraggable;
}

namespace MyGame::Graphs {

/// On a stove: a tap on its knob outside edit mode turns the heat on or off. While it is on, whatever stands on its
/// hob cooks; taken off, or with the heat turned off, it stops.
class StoveGraph : public engine::Graph {
public:
    static void Describe(engine::Type<StoveGraph>&) {}

    static constexpr const char* HobChild = "Hob";
    static constexpr const char* HeatChild = "Heat";
    static constexpr const char* KnobChild = "Knob";

protected:
    void OnBegin() override;
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;

private:
    bool IsOn() const;
    void ShowState();
    void CookAll(bool cooking);
};

} // namespace MyGame::Graphs
