/*
 * Tracks the selected piece and tells pieces when they enter or leave selected mode. Pieces are
 * stored as components and cast to ISelectable at each use, so the stored reference follows the
 * component's lifetime.
 */
#include "house_designer/home/HomeEditManager.h"

namespace QV::Brel::Kivo::HouseDesigner {

namespace {
Core::ISelectable* AsSelectable(const engine::Ref<engine::Component>& component) {
    // An empty reference gives a null pointer, which dynamic_cast passes through as null.
    return dynamic_cast<Core::ISelectable*>(component.Get());
}
} // namespace

void HomeEditManager::ChangeNewSelectedNavigable(Core::NavigableObject& navigableObject) {
    auto* target = dynamic_cast<engine::Component*>(&navigableObject.Target());
    if (!target) return;
    if (target == _lastSelected.Get()) return;
    auto* selectable = dynamic_cast<Core::ISelectable*>(target);
    if (!selectable) return;
    // The old piece leaves before the new one enters, so two are not selected at once;
    // _lastSelected still names the old piece during both calls.
    if (Core::ISelectable* last = AsSelectable(_lastSelected)) last->ExitSelectedMode();
    selectable->EnterSelectedMode();
    _lastSelected = engine::Ref<engine::Component>(target);
}

void HomeEditManager::TryNotifyLastSelectedExitEditMode() {
    if (Core::ISelectable* last = AsSelectable(_lastSelected)) last->ExitSelectedMode();
    _lastSelected.Reset();
}

void HomeEditManager::MarkLastFurniture(engine::Component& furniture) {
    _lastFurniture = engine::Ref<engine::Component>(&furniture);
}

Core::ISelectable* HomeEditManager::LastSelected() const {
    return AsSelectable(_lastSelected);
}

} // namespace QV::Brel::Kivo::HouseDesigner
