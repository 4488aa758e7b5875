/*
 * Polls two keys every update and flips one tester tool with each, leaving the making and
 * destroying to the tools' own managers.
 */
#include "shell/qa/QaKeys.h"

#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "shell/qa/InGameConsoleManager.h"
#include "shell/qa/RuntimeInspectorManager.h"

namespace JX::Shell {

void QaKeys::Describe(engine::Type<QaKeys>& type) {
    type.Base<engine::Component>();
}

void QaKeys::OnUpdate() {
    if (engine::Input::GetKeyDown(engine::Key::Backquote)) InGameConsoleManager::ToggleConsole();
    // Whether the singleton exists is the inspector's on/off state, so no separate flag can fall
    // out of step with it.
    if (engine::Input::GetKeyDown(engine::Key::F1))
        RuntimeInspectorManager::ToggleRuntimeInspector(!RuntimeInspectorManager::HasInstance());
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::QaKeys)
