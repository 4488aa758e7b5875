/*
 * Applies one state to a list of action areas set on the component. The argument-free methods
 * exist beside ToggleArea so that a graph can call them by name without passing a state; all paths
 * end in ToggleAll.
 */
#include "graph_bridge/helpers/VsActionAreaToggler.h"

#include "items/areas/ActionArea.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::VisualScripting {

void VsActionAreaToggler::Describe(engine::Type<VsActionAreaToggler>& type) {
    type.Field("_areas", &VsActionAreaToggler::_areas)
        .Field("_withChildren", &VsActionAreaToggler::_withChildren)
        .Method("ToggleAreaActive", &VsActionAreaToggler::ToggleAreaActive)
        .Method("ToggleAreaInActive", &VsActionAreaToggler::ToggleAreaInActive)
        .Method("ToggleAreaInActiveAndHiding", &VsActionAreaToggler::ToggleAreaInActiveAndHiding);
}

void VsActionAreaToggler::ToggleArea(ObjectState state) {
    switch (state) {
    case ObjectState::Active: return ToggleAreaActive();
    case ObjectState::InActive: return ToggleAreaInActive();
    case ObjectState::InActiveAndHiding: return ToggleAreaInActiveAndHiding();
    }
}

void VsActionAreaToggler::ToggleAll(ObjectState state) {
    // The list is walked in place, so it must not be replaced through SetAreas while an area is
    // being toggled.
    for (const auto& area : _areas) {
        if (!area) {
            GameLogger::LogError(ClassName, "Empty area", &GetEntity());
            continue;
        }
        // One _withChildren flag serves the whole list; areas cannot differ in it.
        area->ToggleArea(state, _withChildren);
    }
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::VsActionAreaToggler)
