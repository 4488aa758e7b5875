/*
 * Refuses drops outright, yet answers hover tests with the inherited drop rule.
 */
#include "items/areas/ActionAreaAttachHover.h"

namespace QV::Brel::Core {

void ActionAreaAttachHover::Describe(engine::Type<ActionAreaAttachHover>& type) {
    type.Base<ActionAreaAttach>();
}

bool ActionAreaAttachHover::CanItemTriggerArea(ItemDraggable&, bool) {
    return false;
}

bool ActionAreaAttachHover::CanItemTriggerHooverArea(ItemDraggable& item) {
    // Qualified by class, since a plain call would reach the override above and refuse.
    return ActionAreaAttach::CanItemTriggerArea(item, false);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAttachHover)
