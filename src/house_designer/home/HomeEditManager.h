#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/kernel/Singleton.h"
#include "items/draggable/ISelectable.h"
#include "scene/camera/NavigableObject.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Keeps the one piece selected in edit mode: starting to move another piece moves the selection to it.
class HomeEditManager : public JX::FromBrel::Utils::Singleton<HomeEditManager> {
public:
    // A target that is already selected, or that cannot be selected, leaves the selection as it is.
    void ChangeNewSelectedNavigable(Core::NavigableObject& navigableObject);
    void TryNotifyLastSelectedExitEditMode();
    // The last piece spawned; kept, read by nobody.
    void MarkLastFurniture(engine::Component& furniture);

    // The selected piece, or null once it is gone.
    Core::ISelectable* LastSelected() const;

private:
    // Held as the component it is, so a piece that was destroyed reads as no selection.
    engine::Ref<engine::Component> _lastSelected;
    engine::Ref<engine::Component> _lastFurniture;
};

} // namespace QV::Brel::Kivo::HouseDesigner
