#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/frontplan/ItemDraggableFrontPlan.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver whenever anything is lifted onto, dragged on or let go from the scene's front
/// plane, with the dragged object's entity. It starts listening once the scene is initialised and never stops.
class ItemDraggableFrontPlanGraphCustomEventProxy : public GraphCustomEventProxy<ItemDraggableFrontPlan>,
                                                    public IInitializeable {
public:
    static void Describe(engine::Type<ItemDraggableFrontPlanGraphCustomEventProxy>& type);

    void Initialize() override;

private:
    void HandleSceneInitialized();
    void HandleDragStart(IDraggableSortingProxy& dragged);
    void HandleDragging(IDraggableSortingProxy& dragged);
    void HandleDragEnd(IDraggableSortingProxy& dragged);
    void Send(std::string_view name, IDraggableSortingProxy& dragged);
};

/// The names the front-plane proxy raises, in this order.
enum class ItemDraggableFrontPlanEvents : int {
    OnFrontPlanItemDragStart = 0,
    OnFrontPlanItemDragging = 1,
    OnFrontPlanItemDragEnd = 2
};

} // namespace QV::Brel::Core::VisualScripting
