#include "graphs/home/MainButtonsEditModeGraph.h"

#include "graph_bridge/helpers/UIGlobalEvent.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::Graphs {

using QV::Brel::Core::VisualScripting::UIEvent;
using QV::Brel::Core::VisualScripting::UIGlobalEvent;

void MainButtonsEditModeGraph::OnEvent(std::string_view name, std::span<const engine::Value> arguments) {
    if (name != UIEvent::GetEventName(UIGlobalEvent::ToggleEditMode)) return;
    // [sender, entering]; a button's own toggle request carries no direction and changes nothing here.
    if (arguments.size() < 2 || !arguments[1].Is<bool>()) return;
    if (!JX::Shell::MainUI::HasInstance()) return;
    bool entering = arguments[1].Get<bool>();
    JX::Shell::MainUI::Instance()->ToggleMainUIButtons(!entering, false);
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::MainButtonsEditModeGraph)
