/*
 * Hooks all graph events of its own entity while enabled and raises each as `OnReceived`, with the
 * name and arguments copied into owning types.
 */
#include "farm/land/PlantEventReceiver.h"

#include "engine/graph/GraphEvents.h"

namespace MyGame::Farm {

void PlantEventReceiver::Describe(engine::Type<PlantEventReceiver>&) {}

void PlantEventReceiver::OnEnable() {
    // A hook still held is dropped first, so one event is not passed on twice.
    if (_eventData) engine::GraphEvents::Unhook(_eventData);
    _eventData = engine::GraphEvents::HookAll(
        GetEntity(), this, [this](std::string_view name, std::span<const engine::Value> arguments) {
            OnReceived.Raise(std::string(name), std::vector<engine::Value>(arguments.begin(), arguments.end()));
        });
}

void PlantEventReceiver::OnDisable() {
    if (_eventData) engine::GraphEvents::Unhook(_eventData);
    // Zero stands for no hook, so the old id is not unhooked a second time.
    _eventData = 0;
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantEventReceiver)
