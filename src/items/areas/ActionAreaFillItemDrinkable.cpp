/*
 * Pours liquid while a drink hovers and never takes a drop: both trigger methods refuse. Each
 * unwrapped hover replaces _drinkableTarget, with null when the item has no ItemDrinkable.
 */
#include "items/areas/ActionAreaFillItemDrinkable.h"

#include "items/consumables/ItemDrinkable.h"

namespace QV::Brel::Core {

void ActionAreaFillItemDrinkable::Describe(engine::Type<ActionAreaFillItemDrinkable>& type) {
    type.Base<ActionArea>()
        .Field("_fillItself", &ActionAreaFillItemDrinkable::_fillItself)
        .Field("_ownDrinkable", &ActionAreaFillItemDrinkable::_ownDrinkable)
        .Field("_ownOtherDrinkable", &ActionAreaFillItemDrinkable::_ownOtherDrinkable)
        .Field("_liquidColor", &ActionAreaFillItemDrinkable::_liquidColor);
}

ItemDrinkable* ActionAreaFillItemDrinkable::DrinkableTarget() const {
    return _drinkableTarget.Get();
}

bool ActionAreaFillItemDrinkable::TriggerAction(ItemDraggable*, bool, std::optional<engine::Vector2>) {
    return false;
}

bool ActionAreaFillItemDrinkable::DoForceTriggerAction(ItemDraggable*, std::optional<engine::Vector2>) {
    return false;
}

void ActionAreaFillItemDrinkable::OnItemHovering(ItemDraggable& item) {
    if (item.IsWrapped()) return;
    _drinkableTarget = item.GetComponent<ItemDrinkable>();
    ItemDrinkable* drink = _drinkableTarget.Get();
    if (!drink) return;
    // CanFillOther sorts the drinks between the two modes: here those that answer true are filled
    // with _liquidColor, and below those that answer false are poured from, unless empty.
    if (!_fillItself) {
        if (drink->CanFillOther()) drink->Fill(_liquidColor, true);
        return;
    }
    // Only a drink that is poured from, and has something to pour.
    if (drink->CanFillOther() || drink->IsEmpty()) return;
    ItemDrinkable* container = _ownDrinkable.Get();
    // _ownDrinkable wins when both are set. With neither usable, nothing is filled, yet the
    // hovering drink still rotates.
    if (!container) container = dynamic_cast<ItemDrinkable*>(_ownOtherDrinkable.Get());
    if (container) container->Fill(drink->LiquidColor(), true);
    drink->Rotate();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaFillItemDrinkable)
