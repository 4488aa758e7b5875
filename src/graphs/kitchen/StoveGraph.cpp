/*
 * Ties together the stove's switch, its look and the items on its hob. The switch component holds
 * the on or off state and the graph keeps no copy of it: a tap flips the switch, redraws heat and
 * knob from it, then brings the held items in line. Items that come or go later are handled one at
 * a time through the attach and detach events.
 */
#include "graphs/kitchen/StoveGraph.h"

#include "graphs/kitchen/KitchenGraphs.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/components/IToggleable.h"
#include "items/components/ItemCompRotator.h"
#include "items/draggable/ItemDraggable.h"

namespace MyGame::Graphs {

using QV::Brel::Core::ActionAreaAttach;
using QV::Brel::Core::ItemDraggable;

void StoveGraph::OnBegin() {
    // Matches heat and knob to the state the switch starts in; the items on the hob are not
    // touched here.
    ShowState();
}

bool StoveGraph::IsOn() const {
    QV::Brel::Core::IToggleable* toggle = Kitchen::SwitchOf(Self());
    // A stove without a switch counts as off.
    return toggle && toggle->IsOn();
}

void StoveGraph::OnEvent(std::string_view name, std::span<const engine::Value> arguments) {
    if (name == "OnTouchAndRelease") {
        if (Kitchen::IsEditing()) return;
        QV::Brel::Core::IToggleable* toggle = Kitchen::SwitchOf(Self());
        if (!toggle) return;
        toggle->Toggle();
        ShowState();
        // Read after the flip: a stove that was off now passes true, and its items start to cook.
        CookAll(toggle->IsOn());
    } else if ((name == "OnItemAttached" || name == "OnItemDetached") && arguments.size() >= 2) {
        // The item is the second argument. An attached item starts cooking only if the stove is
        // on, but a detached one is told to stop whatever the switch says.
        auto* item = arguments[1].Get<ItemDraggable*>();
        if (!item) return;
        // Only the stove's own hob heats.
        if (name == "OnItemAttached" && IsOn())
            ItemDraggable::ToggleCookingOnItem(*item, true);
        else if (name == "OnItemDetached")
            ItemDraggable::ToggleCookingOnItem(*item, false);
    }
}

void StoveGraph::ShowState() {
    bool on = IsOn();
    if (engine::Entity* heat = Self().Find(HeatChild)) heat->SetActive(on);
    if (engine::Entity* knob = Self().Find(KnobChild))
        if (auto rotator = knob->GetComponent<QV::Brel::Core::ItemCompRotator>()) {
            if (on)
                rotator->Rotate();
            else
                rotator->ResetDefault();
        }
}

void StoveGraph::CookAll(bool cooking) {
    engine::Entity* hob = Self().Find(HobChild);
    if (!hob) return;
    auto area = hob->GetComponent<ActionAreaAttach>();
    if (!area) return;
    std::vector<engine::Ref<ItemDraggable>> held;
    area->GetPossessedObjects(held);
    for (const auto& item : held)
        if (item) ItemDraggable::ToggleCookingOnItem(*item, cooking);
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::StoveGraph)
