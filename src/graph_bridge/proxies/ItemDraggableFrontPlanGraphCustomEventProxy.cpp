/*
 * Forwards the front plane's drag events to graphs. Initialize waits for the scene's initialised
 * signal, and only then does the handler fetch the plane singleton and add the three drag
 * listeners. Each of those goes through Send to the guarded path, with the dragged object's entity
 * as the sole argument.
 */
#include "graph_bridge/proxies/ItemDraggableFrontPlanGraphCustomEventProxy.h"

#include "engine/core/Runtime.h"
#include "graph_bridge/proxies/ProxySends.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core::VisualScripting {

using Self = ItemDraggableFrontPlanGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::Initialize() {
    if (engine::Application::IsPlaying())
        LocalSceneManager::StaticOnSceneInitializedAdd(this, &Self::HandleSceneInitialized);
}

void Self::HandleSceneInitialized() {
    // Unsubscribing first makes this a one-time step, so a repeated signal does not add the three
    // listeners again.
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &Self::HandleSceneInitialized);
    engine::Ref<ItemDraggableFrontPlan> plane = ItemDraggableFrontPlan::Instance();
    // Without a plane no listener is added, and the graphs get no drag events from this proxy.
    if (!plane) return;
    plane->OnItemDragStart.Add(this, &Self::HandleDragStart);
    plane->OnItemDragging.Add(this, &Self::HandleDragging);
    plane->OnItemDragEnd.Add(this, &Self::HandleDragEnd);
}

void Self::Send(std::string_view name, IDraggableSortingProxy& dragged) {
    ProxySends::Guarded<ItemDraggableFrontPlan>(To(), name, &dragged.GetEntity());
}

void Self::HandleDragStart(IDraggableSortingProxy& dragged) {
    Send("OnFrontPlanItemDragStart", dragged);
}
void Self::HandleDragging(IDraggableSortingProxy& dragged) {
    Send("OnFrontPlanItemDragging", dragged);
}
void Self::HandleDragEnd(IDraggableSortingProxy& dragged) {
    Send("OnFrontPlanItemDragEnd", dragged);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ItemDraggableFrontPlanGraphCustomEventProxy)
