#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "framework/kernel/WeakAction.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core::Rendering {

/// Passes a controller's updates on to a weakly held callback, which also hears the state current when tracking
/// starts; a failing callback is logged and never reaches the controller.
class SortedRendererControllerEventProxy : public engine::Component {
public:
    static void Describe(engine::Type<SortedRendererControllerEventProxy>& type);

    // Adds a new relay to `host` every call.
    static SortedRendererControllerEventProxy& Track(engine::Entity& host, SortedRendererController& rendererController,
                                                     JX::FromBrel::Utils::WeakAction onRendererControllerUpdated);

private:
    void StartTracking(SortedRendererController& rendererController, JX::FromBrel::Utils::WeakAction callback);
    void HandleControllerUpdated();
    void OnDestroy() override;

    engine::Ref<SortedRendererController> _rendererController;
    std::optional<JX::FromBrel::Utils::WeakAction> _weakAction;
};

} // namespace QV::Brel::Core::Rendering
