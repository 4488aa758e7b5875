/*
 * Relays a controller's update event to a callback. Track adds the relay to a host entity and
 * StartTracking subscribes it; from then on each update runs HandleControllerUpdated until the
 * relay is destroyed.
 */
#include "scene/rendering/SortedRendererControllerEventProxy.h"

#include "engine/core/Entity.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Rendering {

void SortedRendererControllerEventProxy::Describe(engine::Type<SortedRendererControllerEventProxy>&) {}

SortedRendererControllerEventProxy&
SortedRendererControllerEventProxy::Track(engine::Entity& host, SortedRendererController& rendererController,
                                          JX::FromBrel::Utils::WeakAction onRendererControllerUpdated) {
    auto& relay = host.AddComponent<SortedRendererControllerEventProxy>();
    relay.StartTracking(rendererController, std::move(onRendererControllerUpdated));
    return relay;
}

void SortedRendererControllerEventProxy::StartTracking(SortedRendererController& rendererController,
                                                       JX::FromBrel::Utils::WeakAction callback) {
    _rendererController = rendererController;
    // Stored before the handler is called below, since the handler does nothing without a
    // callback.
    _weakAction = std::move(callback);
    rendererController.OnControllerUpdated.Add(this, &SortedRendererControllerEventProxy::HandleControllerUpdated);
    // Reports the current state at once, so the callback need not wait for the next change. An
    // exception the handler catches here does not keep Track from returning the relay.
    HandleControllerUpdated();
}

void SortedRendererControllerEventProxy::HandleControllerUpdated() {
    if (!_weakAction) return;
    try {
        // Whatever the callback does, the relay stays subscribed.
        _weakAction->TryInvoke({});
    } catch (const std::exception& ex) {
        GameLogger::LogError("SortedRendererController", "Exception caught!", &GetEntity());
        GameLogger::LogException(ex, &GetEntity());
    }
}

// Unsubscribes so that the controller does not call a relay that is gone. If the controller went
// first, there is nothing left to remove.
void SortedRendererControllerEventProxy::OnDestroy() {
    if (_rendererController)
        _rendererController->OnControllerUpdated.Remove(this,
                                                        &SortedRendererControllerEventProxy::HandleControllerUpdated);
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::SortedRendererControllerEventProxy)
