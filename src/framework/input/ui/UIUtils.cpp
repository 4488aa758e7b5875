#include "framework/input/ui/UIUtils.h"

#include "engine/ui/EventSystem.h"

namespace QVFramework::Common::UI {

// The engine's event system is one service for the whole run, not an object of a scene: installing it is idempotent,
// survives scene loads, and is all that finding or making one takes.
void UIUtils::AssertHasEventSystem() {
    engine::EventSystem::Install();
}

} // namespace QVFramework::Common::UI
