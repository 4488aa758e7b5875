/*
 * Forwards the component's frame update as a graph event on its own entity.
 */
#include "graphs/plot/GraphUpdateEvent.h"

#include "engine/graph/GraphEvents.h"

namespace MyGame::Graphs {

void GraphUpdateEvent::OnUpdate() {
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&GetEntity()), OnUpdateEvent);
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::GraphUpdateEvent)
