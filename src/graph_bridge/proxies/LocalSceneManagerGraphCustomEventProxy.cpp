/*
 * Raises OnSceneInitialized on the receiver's graphs, either from the scene's signal or from the
 * post-initialise call, which runs the same handler directly. Trigger raises the same event on an
 * entity of the caller's choice and touches no subscription.
 */
#include "graph_bridge/proxies/LocalSceneManagerGraphCustomEventProxy.h"

#include "engine/core/Runtime.h"
#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = LocalSceneManagerGraphCustomEventProxy;
using JX::FromBrel::Utils::SortedActionAttribute;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::Initialize() {
    if (!engine::Application::IsPlaying()) return;
    LocalSceneManager::StaticOnSceneInitializedAdd(this, &Self::HandleSceneInitialized,
                                                   SortedActionAttribute(SortedActionAttribute::Group::Last));
}

void Self::HandleSceneInitialized() {
    // Removed before sending, so that a direct call from the post-initialise path leaves no
    // subscription behind to raise the event again.
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &Self::HandleSceneInitialized);
    ProxySends::Guarded<LocalSceneManager>(To(), OnSceneInitialized);
}

void Self::Trigger(engine::Entity& target) {
    ProxySends::Guarded<LocalSceneManager>(engine::Ref<engine::Entity>(target), OnSceneInitialized);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::LocalSceneManagerGraphCustomEventProxy)
