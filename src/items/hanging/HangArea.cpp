/*
 * Narrows an attach area to items that can name their hanging point, and adds pivot matching to it
 * at initialisation.
 */
#include "items/hanging/HangArea.h"

#include "engine/core/Entity.h"
#include "items/areas/ActionAreaCompMatchPivot.h"
#include "items/components/IMatchingPivotProvider.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void HangArea::Describe(engine::Type<HangArea>& type) {
    type.Base<ActionAreaAttach>();
}

void HangArea::Initialize() {
    ActionAreaAttach::Initialize();
    // Injected after the base has initialised, so the matching component joins an area that is
    // already set up.
    ActionAreaCompMatchPivot::Inject(*this);
}

bool HangArea::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    // Only what says where it hangs can hang here.
    if (!item.GetComponent<IMatchingPivotProvider>()) return false;
    // Having a pivot is necessary but not enough: the base area's own conditions still decide.
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::HangArea)
