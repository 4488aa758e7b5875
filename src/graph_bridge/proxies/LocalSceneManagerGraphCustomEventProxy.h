#pragma once

#include "engine/core/Entity.h"
#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver once the scene has been initialised: with the scene's own callbacks, after all
/// the others, or at once when it is set up in a sub-tree loaded later.
class LocalSceneManagerGraphCustomEventProxy : public GraphCustomEventProxy<LocalSceneManager>,
                                               public IInitializeable,
                                               public IPostInitializeAfterHierarchyInitialized {
public:
    static void Describe(engine::Type<LocalSceneManagerGraphCustomEventProxy>& type);

    static constexpr std::string_view OnSceneInitialized = "OnSceneInitialized";

    void Initialize() override;
    void PostInitializeAfterHierarchyInitialized() override { HandleSceneInitialized(); }
    static void Trigger(engine::Entity& target);

private:
    void HandleSceneInitialized();
};

} // namespace QV::Brel::Core::VisualScripting
