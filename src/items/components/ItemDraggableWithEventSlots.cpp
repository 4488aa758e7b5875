/*
 * Passes an item's attach and detach notifications on to calls bound in content. For areas, the
 * content calls run first and the ItemDraggable handling follows. For hands, the inherited code
 * event is raised first and the content calls follow, without a call to the base handler. The
 * event structs are described and registered here along with the item, so that its four event
 * fields have known types.
 */
#include "items/components/ItemDraggableWithEventSlots.h"

namespace QV::Brel::Core {

// The three event types register their bound calls under the same field name, "calls".
void ItemDraggableWithEventSlots::AreaEvent::Describe(engine::Type<AreaEvent>& type) {
    type.Field("calls", &AreaEvent::Calls);
}

void ItemDraggableWithEventSlots::AttachedToAnimalHandEvent::Describe(engine::Type<AttachedToAnimalHandEvent>& type) {
    type.Field("calls", &AttachedToAnimalHandEvent::Calls);
}

void ItemDraggableWithEventSlots::DetachedEvent::Describe(engine::Type<DetachedEvent>& type) {
    type.Field("calls", &DetachedEvent::Calls);
}

void ItemDraggableWithEventSlots::Describe(engine::Type<ItemDraggableWithEventSlots>& type) {
    type.Base<ItemDraggable>()
        .Field("onAttachedToArea", &ItemDraggableWithEventSlots::onAttachedToArea)
        .Field("onDetachedFromArea", &ItemDraggableWithEventSlots::onDetachedFromArea)
        .Field("onAttachedToAnimalHand", &ItemDraggableWithEventSlots::onAttachedToAnimalHand)
        .Field("onDetachedFromAnimalHand", &ItemDraggableWithEventSlots::onDetachedFromAnimalHand);
}

// Content hears of the area before the base class has done its own part, so a bound call must not
// count on the results of that part.
void ItemDraggableWithEventSlots::OnAttachedToArea(ActionArea& area) {
    onAttachedToArea.Invoke(area);
    ItemDraggable::OnAttachedToArea(area);
}

// Same order as attaching: bound calls run while the base handling of the detachment is still to
// come.
void ItemDraggableWithEventSlots::OnDetachedFromArea(ActionArea& area) {
    onDetachedFromArea.Invoke(area);
    ItemDraggable::OnDetachedFromArea(area);
}

// Raises the inherited event itself in place of the base handler; work added to that handler would
// not run for this item unless it is called here.
void ItemDraggableWithEventSlots::HandleOnAttachedToAnimalHand(SaveableObject& animal) {
    if (!OnItemAttachedToAnimalHand.Empty()) OnItemAttachedToAnimalHand.Raise(animal);
    onAttachedToAnimalHand.Invoke(animal);
}

void ItemDraggableWithEventSlots::HandleOnDetachedFromAnimalHand(SaveableObject& animal) {
    if (!OnItemDetachedFromAnimalHand.Empty()) OnItemDetachedFromAnimalHand.Raise(animal);
    // The content event carries no argument, so bound calls do not learn which character let go;
    // listeners of the code event above do.
    onDetachedFromAnimalHand.Invoke();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemDraggableWithEventSlots::AreaEvent)
ENGINE_REGISTER(QV::Brel::Core::ItemDraggableWithEventSlots::AttachedToAnimalHandEvent)
ENGINE_REGISTER(QV::Brel::Core::ItemDraggableWithEventSlots::DetachedEvent)
ENGINE_REGISTER(QV::Brel::Core::ItemDraggableWithEventSlots)
