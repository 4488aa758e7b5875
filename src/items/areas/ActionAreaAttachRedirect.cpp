/*
 * Tests items against this area, then settles them within a second collider. Drop and hover checks
 * share one wrapped-item rule, and the base target position is computed first and clamped
 * afterwards.
 */
#include "items/areas/ActionAreaAttachRedirect.h"

#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void ActionAreaAttachRedirect::Describe(engine::Type<ActionAreaAttachRedirect>& type) {
    type.Base<ActionAreaAttach>()
        .Field("allowWrappedItem", &ActionAreaAttachRedirect::allowWrappedItem)
        .Field("redirectArea", &ActionAreaAttachRedirect::redirectArea);
}

bool ActionAreaAttachRedirect::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    if (item.IsWrapped() && !allowWrappedItem) return false;
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool ActionAreaAttachRedirect::CanItemTriggerHooverArea(ItemDraggable& item) {
    if (item.IsWrapped() && !allowWrappedItem) return false;
    // The unqualified virtual call lets a subclass that tightens the drop rule tighten hovering
    // too.
    return CanItemTriggerArea(item, false);
}

engine::Vector2 ActionAreaAttachRedirect::GetItemTargetPositionInArea(ItemDraggable& item,
                                                                      std::optional<engine::Vector2> desiredPosition) {
    // The base result, not the raw desired position, is what gets clamped, so the base placement
    // rules apply first.
    const engine::Vector2 onOwn = ActionAreaAttach::GetItemTargetPositionInArea(item, desiredPosition);
    return GetClampPositionInArea(item, redirectArea.Get(), onOwn);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAttachRedirect)
