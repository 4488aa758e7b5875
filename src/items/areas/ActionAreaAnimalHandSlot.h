#pragma once

#include "items/areas/ActionAreaSwap.h"
#include "items/draggable/ItemRotation.h"

namespace QV::Brel::Core {

/// A character's hand: a swap slot that turns an item as it will be held and puts its grip for this hand in the hand.
class ActionAreaAnimalHandSlot : public ActionAreaSwap {
public:
    static void Describe(engine::Type<ActionAreaAnimalHandSlot>& type);

    using ActionArea::Initialize;
    void Initialize() override;
    // An item whose hold-in-hand blocker is on stays out.
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    // The slot's place plus the offset that brings the item's grip onto it, whatever the position asked for.
    engine::Vector3 GetOffset(engine::Vector3 position, ItemDraggable& item);

    AnimalHandSide handSide = AnimalHandSide::Left;
};

// Whether a hold-in-hand blocker of the item forbids holding it.
bool IsBlockedFromHolding(ItemDraggable& item);

} // namespace QV::Brel::Core
