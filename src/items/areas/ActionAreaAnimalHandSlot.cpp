/*
 * Keeps blocked items out of a hand and works out where an accepted one lands. Initialize installs
 * GetOffset as the area's MatchPivotDelegate, so placement reaches it through that delegate.
 */
#include "items/areas/ActionAreaAnimalHandSlot.h"

#include "engine/core/Transform.h"
#include "items/areas/ActionAreaCompMatchPivot.h"
#include "items/components/ItemCompBlockHoldingInHand.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

bool IsBlockedFromHolding(ItemDraggable& item) {
    // An item without the component counts as unblocked.
    auto blocker = item.GetComponent<ItemCompBlockHoldingInHand>();
    return blocker && blocker->IsBlocking();
}

void ActionAreaAnimalHandSlot::Describe(engine::Type<ActionAreaAnimalHandSlot>& type) {
    type.Base<ActionAreaSwap>().Field("handSide", &ActionAreaAnimalHandSlot::handSide);
}

void ActionAreaAnimalHandSlot::Initialize() {
    ActionAreaSwap::Initialize();
    MatchPivotDelegate = [this](engine::Vector3 position, ItemDraggable& item) { return GetOffset(position, item); };
}

bool ActionAreaAnimalHandSlot::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    // Tested ahead of the base rules, so ignoreActiveStatus cannot let a blocked item through.
    if (IsBlockedFromHolding(item)) return false;
    return ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

engine::Vector3 ActionAreaAnimalHandSlot::GetOffset(engine::Vector3, ItemDraggable& item) {
    engine::Transform& itemTransform = item.GetTransform();
    // Turns the item itself, so even asking for the position has this side effect. It must come
    // first: the LocalRotation passed below has to be the held one.
    itemTransform.SetLocalEulerAngles(GetItemTargetLocalRotation(item));
    engine::Transform& pivot = item.GetAnimalAttachPivot(handSide);
    engine::Vector3 offset = ActionAreaCompMatchPivot::CalculateMatchingOffset(GetTransform(), itemTransform, pivot,
                                                                               itemTransform.LocalRotation());
    return GetTransform().Position() + offset;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAnimalHandSlot)
