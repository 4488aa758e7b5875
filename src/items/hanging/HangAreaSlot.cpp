/*
 * Gives the slot form of the attach area the same hanging rule as HangArea: an item needs a pivot
 * provider, and the area gets pivot matching at initialisation.
 */
#include "items/hanging/HangAreaSlot.h"

#include "engine/core/Entity.h"
#include "items/areas/ActionAreaCompMatchPivot.h"
#include "items/components/IMatchingPivotProvider.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void HangAreaSlot::Describe(engine::Type<HangAreaSlot>& type) {
    type.Base<ActionAreaAttachSlot>();
}

void HangAreaSlot::Initialize() {
    ActionAreaAttachSlot::Initialize();
    ActionAreaCompMatchPivot::Inject(*this);
}

// The provider test comes first and ignoreActiveStatus does not relax it; the flag is only passed
// on to the base slot's test.
bool HangAreaSlot::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    // Only what says where it hangs can hang here.
    if (!item.GetComponent<IMatchingPivotProvider>()) return false;
    return ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::HangAreaSlot)
