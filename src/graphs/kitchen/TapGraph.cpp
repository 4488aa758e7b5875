/*
 * Shows the water for RunSeconds after a tap and, in the same call, tries to fill what the sink
 * holds, without waiting for the water to stop. The two halves are independent: with no water
 * child the filling still happens, and with no sink the water still runs.
 */
#include "graphs/kitchen/TapGraph.h"

#include "engine/tween/Tween.h"
#include "graphs/kitchen/KitchenGraphs.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/consumables/DrinkableComp.h"
#include "items/draggable/ItemDraggable.h"

namespace MyGame::Graphs {

using QV::Brel::Core::ItemDraggable;

void TapGraph::OnBegin() {
    // Water left active in the scene is hidden until the first tap.
    if (engine::Entity* water = Self().Find(WaterChild)) water->SetActive(false);
}

void TapGraph::OnEvent(std::string_view name, std::span<const engine::Value>) {
    if (name != "OnTouchAndRelease" || Kitchen::IsEditing()) return;
    Run();
}

void TapGraph::Run() {
    if (engine::Entity* water = Self().Find(WaterChild)) {
        water->SetActive(true);
        // The callback runs a second later, when the water entity may be gone, so it holds a
        // reference it can check and not the bare pointer.
        engine::Ref<engine::Entity> shown(*water);
        engine::Tween::NewSequence()
            .AppendInterval(RunSeconds)
            .AppendCallback([shown] {
                if (shown) shown->SetActive(false);
            })
            .SetTarget(*water);
    }
    // The sink stands beside the tap, not under its scale.
    engine::Entity* sink = Self().Find(SinkChild);
    // The tap's own child comes first; the parent is searched only if there is none.
    if (!sink && Self().Parent()) sink = Self().Parent()->Find(SinkChild);
    auto area =
        sink ? sink->GetComponent<QV::Brel::Core::ActionAreaAttach>() : engine::Ref<QV::Brel::Core::ActionAreaAttach>();
    if (!area) return;
    std::vector<engine::Ref<ItemDraggable>> held;
    area->GetPossessedObjects(held);
    for (const auto& item : held) {
        if (!item) continue;
        auto container = item->GetComponent<QV::Brel::Core::DrinkableComp>();
        // Items that are no container, or that refuse the filling, are passed over and do not
        // drip.
        if (!container || !container->TryToFill(true)) continue;
        if (auto* effects = item->EffectManager()) effects->StartDrippingEffect(DripSeconds);
    }
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::TapGraph)
