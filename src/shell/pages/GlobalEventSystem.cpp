/*
 * Installs the engine's UI event system once the single instance is made; no state is kept here.
 */
#include "shell/pages/GlobalEventSystem.h"

#include "engine/ui/EventSystem.h"

namespace JX::Shell {

void GlobalEventSystem::Describe(engine::Type<GlobalEventSystem>&) {}

void GlobalEventSystem::OnMade() {
    engine::EventSystem::Install();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GlobalEventSystem)
