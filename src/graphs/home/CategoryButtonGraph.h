#pragma once

#include <string_view>

#include "engine/graph/Graph.h"

namespace MyGame::Graphs {

/// On a button of the furniture category bar: the raised tab shows while its category is chosen, with a small hop,
/// and the plain tab otherwise.
class CategoryButtonGraph : public engine::Graph {
public:
    static void Describe(engine::Type<CategoryButtonGraph>&) {}

    static constexpr std::string_view SelectedChild = "Selected";
    static constexpr std::string_view UnselectedChild = "Unselected";

protected:
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;

private:
    void Select(bool selected);
};

} // namespace MyGame::Graphs
