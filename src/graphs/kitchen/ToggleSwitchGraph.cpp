/*
 * Flips the entity's switch on either of two tap events, then sets the child from the switch
 * itself, so the graph holds no state of its own.
 */
#include "graphs/kitchen/ToggleSwitchGraph.h"

#include "graphs/kitchen/KitchenGraphs.h"
#include "items/components/IToggleable.h"

namespace MyGame::Graphs {

void ToggleSwitchGraph::OnBegin() {
    // Shows the state the switch starts in, before any tap.
    ShowState();
}

void ToggleSwitchGraph::OnEvent(std::string_view name, std::span<const engine::Value>) {
    if (name != "OnTouchAndRelease" && name != "OnItemTapped") return;
    if (Kitchen::IsEditing()) return;
    QV::Brel::Core::IToggleable* toggle = Kitchen::SwitchOf(Self());
    if (!toggle) return;
    toggle->Toggle();
    ShowState();
}

void ToggleSwitchGraph::ShowState() {
    QV::Brel::Core::IToggleable* toggle = Kitchen::SwitchOf(Self());
    // Without a switch the child is hidden.
    if (engine::Entity* on = Self().Find(OnChild)) on->SetActive(toggle && toggle->IsOn());
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::ToggleSwitchGraph)
